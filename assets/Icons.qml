pragma Singleton
import QtQuick

// The emoji that stand for the same thing on more than one screen.
QtObject {
    readonly property string logo: "🧶"
    readonly property string coin: "🪙"
    readonly property string energy: "⚡"
    readonly property string experience: "⭐"
    readonly property string bomb: "💣"
    readonly property string hint: "💡"
    readonly property string wand: "🪄"
    readonly property string gift: "🎁"
    readonly property string video: "🎬"
    readonly property string settings: "⚙️"
    readonly property string books: "📚"
    readonly property string mystery: "🔮"
    readonly property string tourney: "🏆"
    readonly property string leaderboard: "🏅"
    readonly property string room: "🏠"

    // Indexed by RewardType.
    readonly property var rewards: [bomb, hint, wand]

    // Indexed by avatar id. The ids are stored on the backend, so new avatars go at the end, and raise kAvatarCount.
    readonly property var avatars: ["🦊", "🐱", "🐶", "🐼", "🐨", "🐯", "🦁", "🐰", "🐻", "🐸", "🐵", "🦉", "🐧", "🦄"]
}
