/*
 * Tests how backend results reach the commands registered for them. Invoke creates the commands of
 * a key on first use and queues the result, and a later tick executes it. The Write commands note
 * their creation and each execution in a Journal shared through the service container, so the
 * order of its lines is the order of events.
 */
#include "Varnholt/NetCommands/NetHandler.h"

#include "Support/GameTest.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace Varnholt::NetCommand;

namespace Dispatched {

struct Note : Backend::Result {
    explicit Note(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

// Add is given no key, so this text must match the one derived from Note and its namespace;
// renaming either breaks the lookups.
const std::string kKey = "Dispatched.Note";

struct Journal {
    std::vector<std::string> Lines;
};

template <char Name>
struct Write : INetCommandFor<Note> {
    Write() { _journal.Lines.push_back(std::string("new ") + Name); }

    void Execute(const Note& note) override {
        if (note.Text == "throw") {
            // Thrown before the journal is written, so a failed execution leaves no line.
            throw std::runtime_error("a broken command");
        }
        if (note.Text == "nest") {
            Varnholt::DIContainer::Service<NetHandler>().Invoke(kKey, std::make_shared<Note>("nested"));
        }
        // The parentheses build a string first. Without them the character would be added to a
        // pointer to the literal.
        _journal.Lines.push_back(Name + (" " + note.Text));
    }

private:
    Journal& _journal = Varnholt::DIContainer::Service<Journal>();
};

class ResultDispatch : public Support::GameTest {
protected:
    void SetUp() override {
        LaunchIntoMainScene();
        // Must come before the first Invoke, since each command looks up the Journal while it is
        // constructed.
        Locator().Bind<Journal>();
        Handler().Add<Write<'a'>>();
    }

    static NetHandler& Handler() { return Service<NetHandler>(); }
    static const std::vector<std::string>& Lines() { return Service<Journal>().Lines; }
    static void Arrive(const std::string& text) { Handler().Invoke(kKey, std::make_shared<Note>(text)); }
};

TEST_F(ResultDispatch, CreatesCommandsOnFirstUseAndRunsResultsInOrderOnTheNextTick) {
    Handler().Add<Write<'b'>>();
    EXPECT_THAT(Lines(), IsEmpty());
    Arrive("one");
    Arrive("two");
    // The command added last comes first, and the second result creates nothing new.
    EXPECT_THAT(Lines(), ElementsAre("new b", "new a"));
    Step(2);
    EXPECT_THAT(Lines(), ElementsAre("new b", "new a", "b one", "a one", "b two", "a two"));

    EXPECT_TRUE(Handler().Has<Write<'a'>>(kKey));
    EXPECT_FALSE(Handler().Has<Write<'c'>>(kKey));
    Handler().Remove<Write<'b'>>(kKey);
    // Write<'a'> was under this key too, so removing one command is expected to clear the key.
    EXPECT_FALSE(Handler().Has(kKey));
}

TEST_F(ResultDispatch, LogsWhatCannotRunAndGoesOn) {
    const std::array errors{
        "a broken command", "Can`t add command because pool is locked",
        "Wrong argument type, waiting type = Dispatched.Note, incoming type = Backend.GetTimeResult"};
    for (const char* error : errors) {
        AllowError(error);
    }
    Handler().Invoke(kKey, std::make_shared<Backend::GetTimeResult>());
    Arrive("throw");
    Arrive("nest");
    Step(2);

    // The nested Invoke is logged and dropped without throwing, so the outer command still writes
    // its line.
    EXPECT_THAT(Lines(), ElementsAre("new a", "a nest"));
    for (const char* error : errors) {
        EXPECT_EQ(CountLogged(error), 1) << error;
    }
}

} // namespace Dispatched
