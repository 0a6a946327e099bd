#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace script
{

// Whose effects a made entity or a kept text is counted for: effects that both peers of a session run
// alike (independent triggers, the receiving side of GUI-sync triggers and of client instructions), or
// effects that run on one peer only (host-side triggers, the host's own side of GUI-sync). Each has its
// own bound, so whether an effect both peers run is refused depends only on what both peers did.
enum class FillShare : std::uint8_t
{
    ONE_PEER = 0,
    BOTH_PEERS = 1
};

// What the scripts hold, counted from what they did: the entities they made that are still in
// the map, and the bytes of text they keep, each share apart. Nothing the game loads or builds
// itself counts (a map, a switch of maps, the editor, the other peer's waiting messages), so the
// same effects count the same on every peer. The entities start from zero with each game. The text
// is counted by the stores that keep it (KeptText): a store adds what it grows by and gives back
// what it holds when replaced, cleared or destroyed, so the count is what is held at every moment,
// over any number of games.
class FillLimit
{
public:
    // The most of each share. A frame of the release stand-in host costs about 0.2 µs for each crate
    // and 1.1 µs for each crew person it holds, so this many keep a frame under 25 ms, and both
    // shares full under 50 ms; far more than a scenario's scripts make. May be raised as the host's
    // frame costs less.
    static constexpr std::size_t MAX_LIVE_ENTITIES = 20000;
    // Room for three hundred string variables of the largest size and more beside them, for each
    // share. A looped writer at the limit of one share holds the host near 420 MB.
    static constexpr std::size_t MAX_KEPT_TEXT_BYTES = std::size_t{384} << 20;
    static constexpr std::size_t SHARES = 2;

    // What one value of a JSON tree or a value list keeps besides its text: its node or entry.
    static constexpr std::size_t BYTES_PER_KEPT_VALUE = 64;

    // Whether an entity of that id is still there; the host's main map, replaced by tests.
    using StillThere = bool (*)(std::uint64_t id);

    constexpr FillLimit() = default;

    // A new game: none of the entities made before are the scripts' to fill. Kept text stays
    // counted: its stores give it back when they go.
    void startGame();
    // The ids of entities that went are dropped at most once an update for each share, when its
    // count is full.
    void startUpdate();

    // Whether the scripts may make one more entity for the share.
    bool mayMakeEntity(FillShare share);
    void madeEntity(FillShare share, std::uint64_t id) { made(share).ids.push_back(id); }
    // The map gave a made entity a new id (a combined vehicle replaced by its real one): it is
    // still held, under its new id, by the share that made it.
    void remadeEntity(std::uint64_t before, std::uint64_t after);
    // May count some that went since the last drop.
    std::size_t liveEntities(FillShare share) const { return made(share).ids.size(); }

    // Whether the scripts may keep `bytes` of text for `share` in place of `replaced` bytes they kept.
    bool mayKeepText(FillShare share, std::size_t bytes, std::size_t replaced) const;
    // Told by the stores that keep text (KeptText), never by an effect.
    void keepText(FillShare share, std::size_t bytes) { mKeptText[index(share)] += bytes; }
    void releaseText(FillShare share, std::size_t bytes)
    {
        std::size_t& kept = mKeptText[index(share)];
        kept -= bytes < kept ? bytes : kept;
    }
    std::size_t keptTextBytes(FillShare share) const { return mKeptText[index(share)]; }
    std::size_t keptTextBytes() const { return mKeptText[0] + mKeptText[1]; }

    void setStillThere(StillThere stillThere) { mStillThere = stillThere; }

private:
    struct Made
    {
        // Made in this game, in the order made; may name some that went since the last drop.
        std::vector<std::uint64_t> ids;
        bool prunedThisUpdate = false;
    };

    Made& made(FillShare share) { return mMade[static_cast<std::size_t>(share)]; }
    const Made& made(FillShare share) const { return mMade[static_cast<std::size_t>(share)]; }
    // Drops the ids of entities no longer in the map, and any id made twice.
    void dropGone(Made& made) const;

    std::array<Made, 2> mMade;
    static constexpr std::size_t index(FillShare share) { return static_cast<std::size_t>(share); }

    std::size_t mKeptText[SHARES] = {};
    StillThere mStillThere = nullptr;
};

} // namespace script
