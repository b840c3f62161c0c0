#include "engine/solver/compact_search.h"

#include "engine/dealt_game.h"
#include "engine/solver/compact_rules.h"
#include "engine/solver/solver.h"
#include "support/game_numbers.h"
#include "table/main_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace vellomir::engine {
namespace {

using namespace vellomir::testing::game;

// Aunt Mary's rules as its proof of loss reads them: the whole stock, every
// move, cards taken back from the foundations.
CompactRules auntMaryProofRules(testing::UnrecordedGame& dealt) {
    std::optional<CompactRules> rules = compactRulesFor(dealt.state, dealt.frontend);
    EXPECT_TRUE(rules);
    CompactRules every = rules.value_or(CompactRules{});
    every.onePackRestarts = false;
    every.clicksAsMoves = false;
    every.everyMove = true;
    return every;
}

// Runs `search` in slices of `slice` positions until it ends (at most
// `mostSlices` of them); the last slice's answer, and how many ran.
std::pair<CompactSearchResult, int> runInSlices(ResumableSearch& search, long slice,
                                                int mostSlices) {
    CompactSearchResult last;
    int slices = 0;
    do {
        last = search.run(slice);
        ++slices;
    } while (last.outcome == CompactOutcome::OutOfBudget && slices < mostSlices);
    return {last, slices};
}

// A search that goes on where it stopped sees each position once: run in
// slices of a few thousand positions, it is exhausted on a lost deal after
// exactly the positions a search that never stops stores, and a search it
// ended answers so again at no cost.
TEST(ResumableSearch, SlicesSeeEveryPositionOnce) {
    testing::UnrecordedGame dealt(kAuntMary, 4699);
    const CompactRules rules = auntMaryProofRules(dealt);
    const CompactPosition start(dealt.state, rules);
    const CompactSearchResult whole = compactSearch(start, 10'000'000, {MoveOrder::NearestFirst});
    ASSERT_EQ(whole.outcome, CompactOutcome::Exhausted);

    ResumableSearch sliced(start);
    const auto [last, slices] = runInSlices(sliced, 3000, 1000);
    EXPECT_EQ(last.outcome, CompactOutcome::Exhausted);
    EXPECT_GT(slices, 5);
    EXPECT_EQ(sliced.positions(), whole.positions);
    const CompactSearchResult again = sliced.run(3000);
    EXPECT_EQ(again.outcome, CompactOutcome::Exhausted);
    EXPECT_EQ(again.positions, 0);
}

// A won deal is won across slices too (FreeCell deal 1, slices of 200
// positions), and the line the slices found wins from the start.
TEST(ResumableSearch, WinsAcrossSlices) {
    testing::UnrecordedGame dealt(kFreeCell, 1);
    std::optional<CompactRules> rules = compactRulesFor(dealt.state, dealt.frontend);
    ASSERT_TRUE(rules);
    const CompactPosition start(dealt.state, *rules);
    ResumableSearch sliced(start);
    const auto [last, slices] = runInSlices(sliced, 200, 5000);
    ASSERT_EQ(last.outcome, CompactOutcome::Won);
    EXPECT_GT(slices, 1);
    CompactPosition played = start;
    for (const CompactMove& move : last.line) {
        played.apply(move);
    }
    EXPECT_TRUE(played.won());
}

// Aunt Mary deals 1274 and 4699 are lost: the search over every move of the
// whole stock, taking turns with the clicks' searches and sending a card up
// at once once nothing still in play could want it back, proves it within
// 120,000 positions (the searches one after the other, and only aces sent
// up unasked, took 383,000 and 237,000).
TEST(CompactSearch, ProvesSinglePassDealsLostWhereCardsComeBack) {
    for (const long long deal : {1274LL, 4699LL}) {
        testing::UnrecordedGame dealt(kAuntMary, deal);
        SolveLimits limits;
        limits.gestureSearch = false;
        limits.fastPositions = 120'000;
        const SolveResult result = solveDeal(dealt.state, dealt.frontend, limits);
        EXPECT_EQ(result.outcome, SolveOutcome::Unsolved) << "deal " << deal;
        EXPECT_TRUE(result.fastSearch);
        EXPECT_LE(result.positions, 120'000) << "deal " << deal;
    }
}

// The same table with fewer turnovers of the waste made can do all this one
// can: the searches read its key to leave this one out. keyWithPasses gives
// the key the position has with another count of turnovers.
TEST(CompactPosition, KeyWithPassesIsTheKeyOfTheTableWithThosePasses) {
    testing::UnrecordedGame dealt(kEagleWing, 1137);
    const std::optional<CompactRules> rules = compactRulesFor(dealt.state, dealt.frontend);
    ASSERT_TRUE(rules);
    const CompactPosition first(dealt.state, *rules);
    dealt.state.mainGame.setCell(table::cell::PassNumber,
                                 dealt.state.mainGame.cell(table::cell::PassNumber) + 1);
    const CompactPosition second(dealt.state, *rules);
    ASSERT_EQ(second.passes(), first.passes() + 1);
    EXPECT_NE(second.key(), first.key());
    EXPECT_EQ(second.keyWithPasses(second.key(), first.passes()), first.key());
    EXPECT_EQ(first.keyWithPasses(first.key(), second.passes()), second.key());
}

// Eagle Wing deal 1137 is lost: with positions left out where the same one
// with fewer turnovers was seen, and depth first on half the budget after a
// short best-first search, the fast search proves it on 200,000 positions
// (about 91,000 of them stored); best first over every move, on half the
// budget each order, ended neither search (it takes 116,505 positions).
TEST(CompactSearch, ProvesEagleWingDealLostWithFewerTurnoversSeen) {
    testing::UnrecordedGame dealt(kEagleWing, 1137);
    SolveLimits limits;
    limits.gestureSearch = false;
    limits.fastPositions = 200'000;
    const SolveResult result = solveDeal(dealt.state, dealt.frontend, limits);
    EXPECT_EQ(result.outcome, SolveOutcome::Unsolved);
    EXPECT_TRUE(result.fastSearch);
}

} // namespace
} // namespace vellomir::engine
