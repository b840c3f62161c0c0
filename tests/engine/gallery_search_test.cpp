#include "engine/solver/compact_gallery.h"

#include "engine/dealt_game.h"
#include "engine/solver/solver.h"
#include "support/game_numbers.h"
#include "table/card.h"
#include "table/pile_lists.h"
#include "table/program_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace vellomir::engine {
namespace {

using namespace vellomir::testing::game;
using GalleryTable = testing::UnrecordedGame;
using GalleryOutcome = GallerySearchResult::Outcome;

// A small gallery of rows built up in steps of three, two cards a tableau:
// the piles from the bottom (the tableaus, then the reserves) and the
// stock from its top.
GalleryDeal smallGallery(std::vector<int> baseRanks, int reserves,
                         std::vector<std::vector<std::uint8_t>> piles,
                         std::vector<std::uint8_t> stock = {}) {
    GalleryDeal deal;
    deal.tableaus = static_cast<int>(baseRanks.size());
    deal.reserves = reserves;
    deal.rankStep = 3;
    deal.tableauCards = 2;
    deal.baseRank = std::move(baseRanks);
    deal.piles = std::move(piles);
    deal.stock = std::move(stock);
    return deal;
}

// The deal holds the table's cards, the stock from its top, and each row's
// base rank as the game file gives it (Picture Gallery's top row from the
// fours, Mod 3's from the twos); a game of another kind is not held.
TEST(GallerySearch, TheDealHoldsTheTableAndTheRowsBaseRanks) {
    const GalleryTable gallery(kPictureGallery, 1000);
    const std::optional<GalleryDeal> deal = galleryDealFor(gallery.state);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->tableaus, 24);
    EXPECT_EQ(deal->reserves, 8);
    EXPECT_EQ(deal->rankStep, 3);
    EXPECT_EQ(deal->tableauCards, 4);
    EXPECT_EQ(deal->baseRank.front(), 4);
    EXPECT_EQ(deal->baseRank.back(), 2);
    ASSERT_EQ(deal->piles.size(), 32U);
    EXPECT_EQ(deal->piles[24].front(), table::topCardOf(gallery.state.piles.reserve(0)));
    const std::string& stock = gallery.state.piles.stock(table::kStock);
    ASSERT_EQ(deal->stock.size(), static_cast<std::size_t>(table::cardCount(stock)));
    EXPECT_EQ(deal->stock.front(), table::topCardOf(stock));

    const GalleryTable modThree(kModThree, 1000);
    const std::optional<GalleryDeal> other = galleryDealFor(modThree.state);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->baseRank.front(), 2);
    EXPECT_EQ(other->baseRank.back(), 4);

    for (const int game : {kKlondike, kAuldLangSyne, kCalculation}) {
        const GalleryTable table(game, 1000);
        EXPECT_FALSE(galleryDealFor(table.state)) << "game " << game;
    }
}

// The search's rules are the engine's: every line it finds is played
// through the pointer input to the win, with Autoplay ticked (the aces go
// up by themselves, and an emptied reserve is refilled before the next ace
// goes) and unticked. A fault in the order the stock deals or refills
// shows as a line the input refuses: the solver then wins nothing here.
TEST(GallerySearch, TheSolverWinsMostDealsOfBothGamesThroughThePointerInput) {
    for (const int game : {kPictureGallery, kModThree}) {
        for (const bool autoplay : {true, false}) {
            int won = 0;
            for (int deal = 1; deal <= 6; ++deal) {
                GalleryTable table(game, deal);
                table.state.autoplayTicked = autoplay;
                SolveLimits limits;
                limits.keepAutoplay = true;
                limits.gestureSearch = false;
                const SolveResult answer = solveDeal(table.state, table.frontend, limits);
                EXPECT_TRUE(answer.fastSearch);
                if (answer.outcome == SolveOutcome::Solved) {
                    EXPECT_TRUE(table.playsToTheWin(answer.moves)) << game << " " << deal;
                    ++won;
                }
            }
            EXPECT_GE(won, 4) << "game " << game << (autoplay ? " with" : " without")
                              << " Autoplay";
        }
    }
}

// Once the stock is out, a card dealt into the wrong row leaves through an
// empty reserve. A gallery of two tableaus (the fours' row and the twos')
// holding a 5 and a 7 of hearts, each in the wrong row; a reserve holds
// the 2 under the 4. Only a second, empty reserve lets the 5 step aside,
// so that the 4 and then the 7 go to the fours' row, the 2 and the 5 to
// the twos'.
TEST(GallerySearch, AWrongRowCardLeavesThroughAnEmptyReserve) {
    const int twoOfHearts = 2;
    const int fourOfHearts = 4;
    const int fiveOfHearts = 5;
    const int sevenOfHearts = 7;
    GalleryDeal deal =
        smallGallery({4, 2}, 2, {{fiveOfHearts}, {sevenOfHearts}, {twoOfHearts, fourOfHearts}, {}});
    const GallerySearchResult found = searchGalleryDeal(deal, 10'000);
    ASSERT_EQ(found.outcome, GalleryOutcome::Won);
    ASSERT_EQ(found.line.size(), 5U);
    EXPECT_EQ(found.line.front().to, 3); // the empty reserve

    // Without the second reserve nothing can move: the deal is lost.
    deal.reserves = 1;
    deal.piles.pop_back();
    const GallerySearchResult stuck = searchGalleryDeal(deal, 10'000);
    EXPECT_EQ(stuck.outcome, GalleryOutcome::Exhausted);
    EXPECT_EQ(stuck.positions, 0);
}

// Of two twin fives, the one on a tableau goes first when every card is
// sent to its place at once, and that loses: the five on the reserve must
// go first, so that the two under it reaches the empty tableau (the king
// on the other reserve never moves, so no reserve is ever free). Without
// the empty tableau both fives lose, and the search proves it.
TEST(GallerySearch, WhichTwinGoesFirstIsAChoiceAndTheProofMakesIt) {
    constexpr int twoOfHearts = 2;
    constexpr int fiveOfHearts = 5;
    constexpr int twoOfSpades = 41;
    constexpr int fiveOfSpades = 44;
    constexpr int kingOfSpades = 52;
    constexpr int secondPack = 52;
    const GalleryDeal deal = smallGallery({2, 2, 2}, 2,
                                          {{twoOfHearts},
                                           {secondPack + fiveOfHearts},
                                           {},
                                           {secondPack + twoOfHearts, fiveOfHearts},
                                           {kingOfSpades}},
                                          {twoOfSpades, fiveOfSpades});
    const GallerySearchResult found = searchGalleryDeal(deal, 10'000);
    ASSERT_EQ(found.outcome, GalleryOutcome::Won);
    EXPECT_EQ(found.line.front().from, 3); // the reserve's five
    EXPECT_EQ(found.line.front().card, fiveOfHearts);

    const GalleryDeal lost = smallGallery(
        {2, 2}, 1,
        {{twoOfHearts}, {secondPack + fiveOfHearts}, {secondPack + twoOfHearts, fiveOfHearts}});
    EXPECT_EQ(searchGalleryDeal(lost, 10'000).outcome, GalleryOutcome::Exhausted);
}

// A plain search of a small gallery: every move the rules allow, every
// position stored whole, nothing left out. Won when some line wins.
class PlainGallerySearch {
public:
    explicit PlainGallerySearch(const GalleryDeal& deal) : m_deal(deal) {}

    bool wins() {
        Position start{m_deal.piles, 0};
        return search(start);
    }

private:
    struct Position {
        std::vector<std::vector<std::uint8_t>> piles;
        std::size_t dealt = 0;
        auto operator<=>(const Position&) const = default;
    };

    bool rightful(const Position& p, int t) const {
        return !p.piles[static_cast<std::size_t>(t)].empty() &&
               table::rankOf(p.piles[static_cast<std::size_t>(t)].front()) ==
                   m_deal.baseRank[static_cast<std::size_t>(t)];
    }

    bool takes(const Position& p, int to, int card) const {
        const std::vector<std::uint8_t>& pile = p.piles[static_cast<std::size_t>(to)];
        if (to >= m_deal.tableaus) {
            return pile.empty() && p.dealt == m_deal.stock.size();
        }
        if (pile.empty()) {
            return table::rankOf(card) == m_deal.baseRank[static_cast<std::size_t>(to)];
        }
        return rightful(p, to) && static_cast<int>(pile.size()) < m_deal.tableauCards &&
               table::suitOf(pile.back()) == table::suitOf(card) &&
               table::rankOf(pile.back()) + m_deal.rankStep == table::rankOf(card);
    }

    void refill(Position& p) const {
        for (int r = m_deal.tableaus; r < m_deal.tableaus + m_deal.reserves; ++r) {
            if (p.piles[static_cast<std::size_t>(r)].empty() && p.dealt < m_deal.stock.size()) {
                p.piles[static_cast<std::size_t>(r)].push_back(m_deal.stock[p.dealt++]);
            }
        }
    }

    bool tryPosition(Position next) {
        refill(next);
        return m_seen.insert(next).second && search(next);
    }

    bool search(const Position& p) {
        int placed = 0;
        for (int t = 0; t < m_deal.tableaus; ++t) {
            placed +=
                rightful(p, t) ? static_cast<int>(p.piles[static_cast<std::size_t>(t)].size()) : 0;
        }
        if (placed == m_deal.tableaus * m_deal.tableauCards) {
            return true;
        }
        const int piles = m_deal.tableaus + m_deal.reserves;
        for (int from = 0; from < piles; ++from) {
            if (p.piles[static_cast<std::size_t>(from)].empty()) {
                continue;
            }
            const int card = p.piles[static_cast<std::size_t>(from)].back();
            Position without = p;
            without.piles[static_cast<std::size_t>(from)].pop_back();
            if (table::rankOf(card) == 1 && tryPosition(without)) {
                return true;
            }
            for (int to = 0; to < piles; ++to) {
                if (to != from && takes(p, to, card)) {
                    Position next = without;
                    next.piles[static_cast<std::size_t>(to)].push_back(
                        static_cast<std::uint8_t>(card));
                    if (tryPosition(next)) {
                        return true;
                    }
                }
            }
        }
        if (p.dealt < m_deal.stock.size()) {
            Position next = p;
            for (int r = m_deal.tableaus; r < piles && next.dealt < m_deal.stock.size(); ++r) {
                next.piles[static_cast<std::size_t>(r)].push_back(m_deal.stock[next.dealt++]);
            }
            return tryPosition(next);
        }
        return false;
    }

    const GalleryDeal& m_deal;
    std::set<Position> m_seen;
};

// On small galleries of two rows with twin cards dealt at random, the
// proof wins exactly the deals the plain search wins and proves every other
// one lost; the whole search answers the same.
TEST(GallerySearch, TheProofAgreesWithAPlainSearchOnSmallGalleries) {
    constexpr int secondPack = 52;
    constexpr int spades = 39;
    constexpr int kingOfClubs = 39;
    // Two rows of two tableaus, the twos' (2, 5) and the threes' (3, 6), and
    // two reserves; the cards of two suits in two packs, less some, so that
    // twins and the cards of a base rank meet at their places, and a king
    // that never moves.
    std::vector<std::uint8_t> pack;
    for (const int suit : {0, spades}) {
        for (const int rank : {2, 3, 5, 6}) {
            pack.push_back(static_cast<std::uint8_t>(suit + rank));
            pack.push_back(static_cast<std::uint8_t>(secondPack + suit + rank));
        }
    }
    std::mt19937 random(2026);
    int won = 0;
    int lost = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<std::uint8_t> cards = pack;
        std::ranges::shuffle(cards, random);
        cards.resize(12);
        cards.push_back(kingOfClubs);
        std::ranges::shuffle(cards, random);
        constexpr std::size_t kPiles = 6;
        std::vector<std::vector<std::uint8_t>> piles;
        for (std::size_t pile = 0; pile < kPiles; ++pile) {
            piles.push_back({cards[pile]});
        }
        const GalleryDeal deal =
            smallGallery({2, 2, 3, 3}, 2, std::move(piles),
                         {cards.begin() + static_cast<std::ptrdiff_t>(kPiles), cards.end()});
        const bool winnable = PlainGallerySearch(deal).wins();
        const GallerySearchResult found = proveGalleryDeal(deal, 1'000'000);
        ASSERT_NE(found.outcome, GalleryOutcome::OutOfBudget) << "trial " << trial;
        EXPECT_EQ(found.outcome == GalleryOutcome::Won, winnable) << "trial " << trial;
        EXPECT_EQ(searchGalleryDeal(deal, 1'000'000).outcome, found.outcome) << "trial " << trial;
        won += winnable ? 1 : 0;
        lost += winnable ? 0 : 1;
    }
    // Both kinds of deal are met (48 won, 352 lost).
    EXPECT_GT(won, 30);
    EXPECT_GT(lost, 30);
}

} // namespace
} // namespace vellomir::engine
