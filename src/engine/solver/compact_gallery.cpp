#include "engine/solver/compact_gallery.h"

#include "catalogue/parameter_index.h"
#include "catalogue/rule_codes.h"
#include "engine/actions/automatic_moves.h"
#include "engine/solver/bit_mixing.h"
#include "engine/solver/key_set.h"
#include "table/card.h"
#include "table/pile_counts.h"
#include "table/program_state.h"

#include <algorithm>
#include <array>

namespace vellomir::engine {

namespace param = catalogue::param;
using catalogue::codeOf;

namespace {

constexpr int kStopCheckEvery = 1024;
// Most deals are won in a few hundred positions: the set of keys starts
// small and grows as it fills.
constexpr std::size_t kFirstKeySlots = 256;
constexpr int kAceRank = 1;
constexpr int kCardsInPack = 52;
constexpr int kMaxPiles = GalleryDeal::kMaxTableaus + GalleryDeal::kMaxReserves;
// A reserve holds its dealt card, one card of each click and, once the
// stock is out, at most one card more.
constexpr int kMaxHeight = 16;
// A tableau's first byte in a whole position: its cards in their place
// (with its suit and height), or cards off its base rank (with their count).
constexpr int kPlacedMark = 0x80;
constexpr int kLooseMark = 0x40;
// Cards off its base rank a tableau's byte in a whole position has room for.
constexpr int kMaxLooseCards = 6;
constexpr int kBaseShift = 56;
// The searches for a win before the proof: the last holds cards back from
// their places this many times on a line.
constexpr int kMostDeviations = 2;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The same card of either pack: the key tells a position, not which pack
// each card came from.
std::uint64_t faceOf(int card) {
    return static_cast<std::uint64_t>((card - 1) % kCardsInPack + 1);
}

struct GalleryPosition {
    std::array<std::array<std::uint8_t, kMaxHeight>, kMaxPiles> cards{};
    std::array<std::uint8_t, kMaxPiles> heights{};
    std::uint8_t dealtFromStock = 0;
    std::uint8_t placed = 0; // cards on the tableaus of their base rank

    int top(int pile) const {
        const int h = heights[at(pile)];
        return h == 0 ? 0 : cards[at(pile)][at(h - 1)];
    }
    int bottom(int pile) const { return heights[at(pile)] == 0 ? 0 : cards[at(pile)][0]; }
    int pop(int pile) { return cards[at(pile)][at(--heights[at(pile)])]; }
    void push(int pile, int card) {
        cards[at(pile)][at(heights[at(pile)]++)] = static_cast<std::uint8_t>(card);
    }
};

// What a search leaves out. Searching for a win, a card that can go to its
// place goes there at once, whichever twin it is. Proving a deal lost, it
// does so only where no other card can want that place first, and every
// position is stored whole.
enum class SearchMode { WinsFirst, Proof };

class GallerySearch {
public:
    GallerySearch(const GalleryDeal& deal, long positions, const std::atomic<bool>* stop,
                  SearchMode mode, int deviations = 0)
        : m_deal(deal), m_budget(positions), m_stop(stop), m_mode(mode), m_deviations(deviations),
          m_firstReserve(deal.tableaus), m_piles(deal.tableaus + deal.reserves) {
        for (const std::vector<std::uint8_t>& pile : deal.piles) {
            countCopies(pile);
        }
        countCopies(deal.stock);
    }

    /// Whether each rank belongs to one row only, so that the cards that can
    /// ever want a place are the copies of the card, or for a base rank
    /// every card of that rank: what a proof counts on.
    bool rowsApart() const {
        std::array<int, 14> rowOfRank{};
        for (const int base : m_deal.baseRank) {
            for (int rank = base; rank <= 13; rank += m_deal.rankStep) {
                if (rowOfRank[at(rank)] != 0 && rowOfRank[at(rank)] != base) {
                    return false;
                }
                rowOfRank[at(rank)] = base;
            }
        }
        return true;
    }

    GallerySearchResult run() {
        GallerySearchResult result;
        GalleryPosition start;
        for (int pile = 0; pile < m_piles; ++pile) {
            for (const std::uint8_t card : m_deal.piles[at(pile)]) {
                start.push(pile, card);
            }
            if (pile < m_firstReserve && rightful(start, pile)) {
                start.placed = static_cast<std::uint8_t>(start.placed + start.heights[at(pile)]);
            }
        }
        remember(start);
        const bool won = search(start, m_deviations);
        result.outcome = won             ? GallerySearchResult::Outcome::Won
                         : m_outOfBudget ? GallerySearchResult::Outcome::OutOfBudget
                                         : GallerySearchResult::Outcome::Exhausted;
        result.positions = m_positions;
        result.storedBytes = m_seen.bytes() + m_seenWhole.bytes();
        if (won) {
            result.line = m_line;
        }
        return result;
    }

private:
    bool isReserve(int pile) const { return pile >= m_firstReserve; }
    bool stockLeft(const GalleryPosition& s) const {
        return s.dealtFromStock < m_deal.stock.size();
    }
    // A tableau whose bottom card is its base rank: it builds.
    bool rightful(const GalleryPosition& s, int t) const {
        return s.heights[at(t)] > 0 && table::rankOf(s.bottom(t)) == m_deal.baseRank[at(t)];
    }

    std::uint64_t key(const GalleryPosition& s) const {
        // The tableaus of one base rank are alike: their hashes are summed,
        // so that the same cards on them in another order are one position.
        std::uint64_t tableaus = 0;
        for (int t = 0; t < m_firstReserve; ++t) {
            std::uint64_t h = static_cast<std::uint64_t>(m_deal.baseRank[at(t)]);
            for (int i = 0; i < s.heights[at(t)]; ++i) {
                h = mixedBits(h * 131 + faceOf(s.cards[at(t)][at(i)]));
            }
            tableaus += mixedBits(h + kGoldenStep);
        }
        std::uint64_t h = mixedBits(tableaus + s.dealtFromStock);
        for (int r = m_firstReserve; r < m_piles; ++r) {
            for (int i = 0; i < s.heights[at(r)]; ++i) {
                h = h * 131 + faceOf(s.cards[at(r)][at(i)]);
            }
            h = mixedBits(h + static_cast<std::uint64_t>(r));
        }
        return h;
    }

    // The position whole as bytes, the same for twin cards swapped and for
    // tableaus of one base rank in another order (and, once the stock is out
    // and no reserve is dealt to again, for reserves in another order). A
    // tableau is one byte where its cards are in their place (its suit and
    // height tell them) or gone; otherwise a byte of its height, then its
    // cards. Empty where a tableau holds more cards than that allows.
    std::vector<std::uint8_t> wholeKey(const GalleryPosition& s) const {
        std::array<std::uint64_t, GalleryDeal::kMaxTableaus> tableaus{};
        for (int t = 0; t < m_firstReserve; ++t) {
            const int h = s.heights[at(t)];
            std::uint64_t text = 0;
            if (rightful(s, t)) {
                text = kPlacedMark | static_cast<std::uint64_t>(table::suitOf(s.bottom(t)) << 4) |
                       static_cast<std::uint64_t>(h - 1);
            } else if (h > 0) {
                if (h > kMaxLooseCards) {
                    return {};
                }
                text = kLooseMark | static_cast<std::uint64_t>(h);
                for (int i = 0; i < h; ++i) {
                    text = text << 8 | faceOf(s.cards[at(t)][at(i)]);
                }
                text <<= 8 * (kMaxLooseCards - h);
            }
            if (h == 0 || rightful(s, t)) {
                text <<= 8 * kMaxLooseCards;
            }
            tableaus[at(t)] =
                static_cast<std::uint64_t>(m_deal.baseRank[at(t)]) << kBaseShift | text;
        }
        std::sort(tableaus.begin(), tableaus.begin() + m_firstReserve);
        std::vector<std::uint8_t> whole{s.dealtFromStock};
        for (int t = 0; t < m_firstReserve; ++t) {
            const std::uint64_t text = tableaus[at(t)];
            const int header = static_cast<int>(text >> (8 * kMaxLooseCards) & 0xFF);
            whole.push_back(static_cast<std::uint8_t>(header));
            if ((header & kLooseMark) != 0 && (header & kPlacedMark) == 0) {
                for (int i = 0; i < (header & ~kLooseMark); ++i) {
                    whole.push_back(
                        static_cast<std::uint8_t>(text >> (8 * (kMaxLooseCards - 1 - i)) & 0xFF));
                }
            }
        }
        std::vector<int> reserves;
        for (int r = m_firstReserve; r < m_piles; ++r) {
            reserves.push_back(r);
        }
        auto faces = [&](int pile) {
            std::array<std::uint8_t, kMaxHeight + 1> text{s.heights[at(pile)]};
            for (int i = 0; i < s.heights[at(pile)]; ++i) {
                text[at(i + 1)] = static_cast<std::uint8_t>(faceOf(s.cards[at(pile)][at(i)]));
            }
            return text;
        };
        if (!stockLeft(s)) {
            std::ranges::sort(reserves, [&](int a, int b) { return faces(a) < faces(b); });
        }
        for (const int r : reserves) {
            const std::array<std::uint8_t, kMaxHeight + 1> text = faces(r);
            whole.insert(whole.end(), text.begin(), text.begin() + text[0] + 1);
        }
        return whole;
    }

    // False when the position was seen before, or (proving) cannot be
    // stored whole: the proof then gives up.
    bool remember(const GalleryPosition& s) {
        if (m_mode == SearchMode::WinsFirst) {
            return m_seen.insert(key(s));
        }
        const std::vector<std::uint8_t> whole = wholeKey(s);
        if (whole.empty()) {
            m_outOfBudget = true;
            return false;
        }
        return m_seenWhole.insert(whole.data(), whole.size());
    }

    void countCopies(const std::vector<std::uint8_t>& cards) {
        for (const std::uint8_t card : cards) {
            ++m_copiesOfFace[at(static_cast<int>(faceOf(card)))];
            ++m_copiesOfRank[at(table::rankOf(card))];
        }
    }

    bool isBaseRank(int rank) const {
        return std::ranges::find(m_deal.baseRank, rank) != m_deal.baseRank.end();
    }

    // Whether `card` going to its place now can cost nothing: the places
    // open to it are at least as many as the cards that will ever want one
    // of them (its twin, or for a base rank every card of that rank not yet
    // placed). Only cards of that kind fill those places, so whichever of
    // them goes first, the others find one when they come.
    bool placeNotContested(const GalleryPosition& s, int card) const {
        const int rank = table::rankOf(card);
        const bool base = isBaseRank(rank);
        int open = 0;
        int placed = 0;
        for (int t = 0; t < m_firstReserve; ++t) {
            const int h = s.heights[at(t)];
            if (h == 0) {
                open += base && m_deal.baseRank[at(t)] == rank ? 1 : 0;
                continue;
            }
            if (!rightful(s, t)) {
                continue;
            }
            const int top = s.top(t);
            if (h < m_deal.tableauCards && table::suitOf(top) == table::suitOf(card) &&
                table::rankOf(top) + m_deal.rankStep == rank) {
                ++open;
            }
            for (int i = 0; i < h; ++i) {
                const int other = s.cards[at(t)][at(i)];
                placed +=
                    (base ? table::rankOf(other) == rank : faceOf(other) == faceOf(card)) ? 1 : 0;
            }
        }
        const int copies =
            base ? m_copiesOfRank[at(rank)] : m_copiesOfFace[at(static_cast<int>(faceOf(card)))];
        return open >= copies - placed;
    }

    // Whether taking the top card off `pile` empties a reserve while the
    // stock lasts (the aces under it going up by themselves), which draws
    // the stock's next card onto it and moves every later card of the stock
    // to another reserve.
    bool drawsFromStock(const GalleryPosition& s, int pile) const {
        if (!isReserve(pile) || !stockLeft(s)) {
            return false;
        }
        const int h = s.heights[at(pile)];
        for (int i = h - 2; i >= 0; --i) {
            if (!m_deal.acesGoUpAlone || table::rankOf(s.cards[at(pile)][at(i)]) != kAceRank) {
                return false;
            }
        }
        return true;
    }

    // The tableau that takes `card` now (the first of those alike), or -1.
    int tableauFor(const GalleryPosition& s, int card) const {
        const int rank = table::rankOf(card);
        for (int t = 0; t < m_firstReserve; ++t) {
            const int h = s.heights[at(t)];
            if (h == 0) {
                if (rank == m_deal.baseRank[at(t)]) {
                    return t;
                }
                continue;
            }
            const int top = s.top(t);
            if (h < m_deal.tableauCards && rightful(s, t) &&
                table::suitOf(top) == table::suitOf(card) &&
                table::rankOf(top) + m_deal.rankStep == rank) {
                return t;
            }
        }
        return -1;
    }

    int emptyReserve(const GalleryPosition& s) const {
        for (int r = m_firstReserve; r < m_piles; ++r) {
            if (s.heights[at(r)] == 0) {
                return r;
            }
        }
        return -1;
    }

    // An emptied reserve takes the stock's next card while the stock lasts.
    void refill(GalleryPosition& s) const {
        for (int r = m_firstReserve; r < m_piles && stockLeft(s); ++r) {
            if (s.heights[at(r)] == 0) {
                s.push(r, m_deal.stock[s.dealtFromStock++]);
            }
        }
    }

    // With Autoplay ticked, after every move: the reserves refilled, then
    // every ace on top of a pile sent up, the reserves first, as long as
    // either changes anything.
    void settle(GalleryPosition& s) const {
        refill(s);
        if (!m_deal.acesGoUpAlone) {
            return;
        }
        for (bool sent = true; sent;) {
            sent = false;
            for (bool again = true; again;) {
                again = false;
                for (int r = m_firstReserve; r < m_piles; ++r) {
                    if (table::rankOf(s.top(r)) == kAceRank) {
                        s.pop(r);
                        again = sent = true;
                    }
                }
            }
            for (int t = 0; t < m_firstReserve; ++t) {
                if (table::rankOf(s.top(t)) == kAceRank) {
                    s.pop(t);
                    sent = true;
                    break;
                }
            }
            refill(s);
        }
    }

    GalleryPosition after(const GalleryPosition& s, const GalleryMove& move) const {
        GalleryPosition next = s;
        if (move.isClick()) {
            for (int r = m_firstReserve; r < m_piles && stockLeft(next); ++r) {
                next.push(r, m_deal.stock[next.dealtFromStock++]);
            }
        } else {
            next.pop(move.from);
            if (move.to == GalleryMove::kAcesPile) {
                // gone up
            } else {
                next.push(move.to, move.card);
                if (!isReserve(move.to) && rightful(next, move.to)) {
                    ++next.placed;
                }
            }
        }
        settle(next);
        return next;
    }

    bool stopped() {
        if (++m_positions > m_budget ||
            (m_positions % kStopCheckEvery == 0 && m_stop != nullptr && m_stop->load())) {
            m_outOfBudget = true;
            return true;
        }
        return false;
    }

    bool tryMove(const GalleryPosition& s, const GalleryMove& move, int deviationsLeft) {
        const GalleryPosition next = after(s, move);
        if (!remember(next)) {
            return false;
        }
        m_line.push_back(move);
        if (!stopped() && search(next, deviationsLeft)) {
            return true;
        }
        m_line.pop_back();
        return false;
    }

    // Searching for a win, `deviationsLeft` is how many more times a line
    // may hold a card back from a place its twin (or, for a base rank,
    // another card) may want first; proving, every such choice is made.
    bool search(const GalleryPosition& s, int deviationsLeft) {
        if (s.placed == m_firstReserve * m_deal.tableauCards) {
            return true;
        }
        const bool everyChoice = m_mode == SearchMode::Proof || deviationsLeft > 0;
        std::vector<GalleryMove> choices;
        // The first card that goes to its place at once when nothing else
        // is tried.
        int greedy = -1;
        const int spare = stockLeft(s) ? -1 : emptyReserve(s);
        for (int pile = 0; pile < m_piles; ++pile) {
            const int card = s.top(pile);
            if (card == 0 || (!isReserve(pile) && rightful(s, pile))) {
                continue; // a card in its place stays there
            }
            const bool draws = drawsFromStock(s, pile);
            int to = -1;
            if (table::rankOf(card) == kAceRank) {
                to = m_deal.acesGoUpAlone ? -1 : GalleryMove::kAcesPile;
            } else {
                to = tableauFor(s, card);
            }
            if (to >= 0) {
                const GalleryMove move{static_cast<std::uint8_t>(pile),
                                       static_cast<std::uint8_t>(to),
                                       static_cast<std::uint8_t>(card)};
                if (!draws && (!everyChoice || move.to == GalleryMove::kAcesPile ||
                               placeNotContested(s, card))) {
                    // nothing is lost by it: the only move here
                    return tryMove(s, move, deviationsLeft);
                }
                if (!draws && greedy < 0) {
                    greedy = static_cast<int>(choices.size());
                }
                choices.push_back(move);
            }
            if ((to < 0 || everyChoice) && spare >= 0 &&
                (!isReserve(pile) || s.heights[at(pile)] > 1)) {
                choices.push_back({static_cast<std::uint8_t>(pile),
                                   static_cast<std::uint8_t>(spare),
                                   static_cast<std::uint8_t>(card)});
            }
        }
        if (stockLeft(s)) {
            // After the moves that draw a card: the click buries the reserves.
            choices.push_back({});
        }
        if (greedy >= 0 && m_mode == SearchMode::WinsFirst) {
            // The card sent at once first; holding it back costs a deviation.
            if (tryMove(s, choices[at(greedy)], deviationsLeft) || m_outOfBudget) {
                return !m_outOfBudget;
            }
            choices.erase(choices.begin() + greedy);
            --deviationsLeft;
        }
        for (const GalleryMove& move : choices) {
            if (tryMove(s, move, deviationsLeft)) {
                return true;
            }
            if (m_outOfBudget) {
                return false;
            }
        }
        return false;
    }

    const GalleryDeal& m_deal;
    long m_budget;
    const std::atomic<bool>* m_stop;
    SearchMode m_mode;
    int m_deviations;
    int m_firstReserve;
    int m_piles;
    BasicKeySet<std::uint64_t> m_seen{kFirstKeySlots};
    ByteKeySet m_seenWhole;
    std::array<int, kCardsInPack + 1> m_copiesOfFace{};
    std::array<int, 14> m_copiesOfRank{};
    long m_positions = 0;
    bool m_outOfBudget = false;
    std::vector<GalleryMove> m_line;
};

bool allEqual(const catalogue::GameParameters& p, int first, int count, int value) {
    for (int i = 0; i < count; ++i) {
        if (p[first + i] != value) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<GalleryDeal> galleryDealFor(const table::ProgramState& dealt) {
    const catalogue::GameParameters& p = dealt.params;
    const table::PileCounts counts = table::PileCounts::of(p);
    const int step = p[param::RankStep];
    const int full = p[param::TableauMaxCards];
    if (!catalogue::isGameType(p, catalogue::GameType::FoursOnEachTableau) || counts.tableaus < 1 ||
        counts.tableaus > GalleryDeal::kMaxTableaus || counts.reserves < 1 ||
        counts.reserves > GalleryDeal::kMaxReserves || counts.foundations != 1 || step < 1 ||
        full < 1 || full > kMaxHeight ||
        p[param::FoundationRule] != codeOf(catalogue::BuildingRuleCode::AceOnly) ||
        p[param::FillStyle] != codeOf(catalogue::FillStyle::ReservesFromStock) ||
        p[param::StockPasses] != 1 || p[param::JokerCount] != 0 ||
        !allEqual(p, param::TableauRule, counts.tableaus,
                  codeOf(catalogue::BuildingRuleCode::InSuitOnBaseCard)) ||
        !allEqual(p, param::TableauDirection, counts.tableaus, 1) ||
        !allEqual(p, param::ReserveLaterDeal, counts.reserves,
                  codeOf(catalogue::DealType::OneEach)) ||
        !allEqual(p, param::ReserveDropRule, counts.reserves,
                  codeOf(catalogue::ReserveDropRule::SingleOntoEmpty)) ||
        !dealt.piles.stock(table::kWaste).empty()) {
        return std::nullopt;
    }
    GalleryDeal deal;
    deal.tableaus = counts.tableaus;
    deal.reserves = counts.reserves;
    deal.rankStep = step;
    deal.tableauCards = full;
    deal.acesGoUpAlone = autoplayActive(dealt);
    for (int t = 0; t < counts.tableaus; ++t) {
        deal.baseRank.push_back(p[param::TableauEmptyCode + t]);
    }
    auto cardsOf = [&](const std::string& pile) -> std::optional<std::vector<std::uint8_t>> {
        std::vector<std::uint8_t> cards;
        for (int i = 0; i < table::cardCount(pile); ++i) {
            const int card = table::cardAt(pile, i);
            if (card < 1 || card >= table::kFirstJoker) {
                return std::nullopt;
            }
            cards.push_back(static_cast<std::uint8_t>(card));
        }
        return cards;
    };
    for (int t = 0; t < counts.tableaus; ++t) {
        std::optional<std::vector<std::uint8_t>> cards = cardsOf(dealt.piles.tableau(t));
        if (!cards ||
            std::ranges::any_of(*cards, [&](int c) { return !dealt.cards.isFaceUp(c); })) {
            return std::nullopt;
        }
        deal.piles.push_back(std::move(*cards));
    }
    std::size_t heldCards = 0;
    for (int r = 0; r < counts.reserves; ++r) {
        std::optional<std::vector<std::uint8_t>> cards = cardsOf(dealt.piles.reserve(r));
        if (!cards ||
            std::ranges::any_of(*cards, [&](int c) { return !dealt.cards.isFaceUp(c); })) {
            return std::nullopt;
        }
        heldCards = std::max(heldCards, cards->size());
        deal.piles.push_back(std::move(*cards));
    }
    std::optional<std::vector<std::uint8_t>> stock = cardsOf(dealt.piles.stock(table::kStock));
    if (!stock) {
        return std::nullopt;
    }
    std::ranges::reverse(*stock);
    deal.stock = std::move(*stock);
    // Room on a reserve for a card of each click, and one more.
    const std::size_t clicks = (deal.stock.size() + at(deal.reserves) - 1) / at(deal.reserves);
    if (heldCards + clicks + 1 > at(kMaxHeight)) {
        return std::nullopt;
    }
    return deal;
}

GallerySearchResult searchGalleryDeal(const GalleryDeal& deal, long positions,
                                      const std::atomic<bool>* stop) {
    // Searches for a win that hold cards back from their places more and
    // more often, then the proof.
    long used = 0;
    std::size_t storedBytes = 0;
    for (int deviations = 0; deviations <= kMostDeviations; ++deviations) {
        GallerySearchResult found =
            GallerySearch(deal, positions - used, stop, SearchMode::WinsFirst, deviations).run();
        used += found.positions;
        storedBytes = std::max(storedBytes, found.storedBytes);
        if (found.outcome != GallerySearchResult::Outcome::Exhausted ||
            deviations == kMostDeviations) {
            found.positions = used;
            found.storedBytes = storedBytes;
            if (found.outcome == GallerySearchResult::Outcome::Exhausted) {
                break;
            }
            return found;
        }
    }
    GallerySearchResult proof = proveGalleryDeal(deal, positions - used, stop);
    proof.positions += used;
    proof.storedBytes = std::max(proof.storedBytes, storedBytes);
    return proof;
}

GallerySearchResult proveGalleryDeal(const GalleryDeal& deal, long positions,
                                     const std::atomic<bool>* stop) {
    GallerySearch proof(deal, positions, stop, SearchMode::Proof);
    if (!proof.rowsApart()) {
        return {GallerySearchResult::Outcome::OutOfBudget, {}, 0, 0};
    }
    return proof.run();
}

} // namespace vellomir::engine
