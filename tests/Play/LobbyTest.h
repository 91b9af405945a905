/*
 * Extends the game fixture with lookups for pattern cells, header counters and the analytics log,
 * shared by the tests of the lobby's pages. Cells gives the cells in a stable order, and CellOf
 * searches them by the identity that IdOf reads from the component. The waiting helpers let the
 * game run, whereas the plain lookups judge the current frame.
 */
#pragma once

#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Screen.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/PatternCell.h"
#include "Support/GameTest.h"

#include <algorithm>

/// The game, with ways to find and prepare the cells of the lobby's pages.
class LobbyTest : public Support::GameTest {
public:
    /// The first two of the shipped catalogue.
    static constexpr int kFirstPattern = 100;
    static constexpr int kSecondPattern = 101;

    static int IdOf(const Engine::Object& cell) {
        return cell.GetComponent<Game::Windows::LobbyWingowNew::PatternCell>()->GetPatternId();
    }

    /// In reading order.
    std::vector<Engine::Object> Cells(const std::string& path = "catalogue/pattern") const {
        auto cells = FindAll(path);
        // Y grows upwards, so its negative puts the top row first, and X orders the cells within a
        // row. Centres at (300, 900), (100, 600) and (100, 900) come out as (100, 900), (300,
        // 900), (100, 600).
        std::ranges::sort(cells, {}, [&](const auto& cell) { return std::pair(-CenterOf(cell).Y, CenterOf(cell).X); });
        return cells;
    }

    // Throws when no cell shows the pattern, so a test stops there instead of going on with an
    // empty object.
    Engine::Object CellOf(int patternId) const {
        for (const Engine::Object& cell : Cells()) {
            if (IdOf(cell) == patternId) {
                return cell;
            }
        }
        throw std::runtime_error("No cell shows pattern " + std::to_string(patternId));
    }

    /// Empty while that part of the cell is hidden.
    static Engine::Image PartOf(const Engine::Object& cell, const std::string& name) {
        // Looks only at the direct children of the background.
        for (const Engine::Object& part : cell.Get("bg").As<Engine::Object>().GetChildren()) {
            if (part.GetName() == name && part.IsActive()) {
                return Engine::Image(part);
            }
        }
        return {};
    }

    bool WasReported(const std::string& analyticsEvent) const {
        // Finishes the pending file jobs first, so that an event logged just now is already in the
        // file. The search is for a substring of the whole log, so a name also matches within a
        // longer one.
        Engine::Jobs::Drain(Engine::Jobs::Queue::Files);
        return Engine::Files::Read(DataFolder() + "/analytics.log").find(analyticsEvent) != std::string::npos;
    }

    [[nodiscard]] bool Appears(const std::string& path) {
        return WaitUntil([&] { return static_cast<bool>(Find(path)); }, 3);
    }

    [[nodiscard]] bool TextAppears(const std::string& text) {
        return WaitUntil([&] { return static_cast<bool>(FindText(text)); }, 3);
    }

    /// As the header shows it.
    std::string CounterText(const std::string& name) const {
        return Find("hud/" + name).Get("label").As<Engine::Text>().GetText();
    }

    /// In the header and on the backend.
    void ExpectBalances(int coins, int energy) {
        EXPECT_EQ(CounterText("shop"), std::to_string(coins));
        EXPECT_EQ(CounterText("energy"), std::to_string(energy));
        EXPECT_EQ(Server.Player().Balance("CN"), coins);
        EXPECT_EQ(Server.Player().Balance("EN"), energy);
    }

    /// A point among the cells.
    static Engine::Vector2 OnPage() { return {Engine::Screen::Size().X / 2, 600}; }
};
