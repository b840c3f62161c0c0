#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vellomir::engine {

/// A set of position keys, open addressing with linear probing, one key a
/// slot (8 bytes for 64-bit keys, 4 for 32-bit ones), at most half full.
/// A search whose keys fit in 32 bits stores them in half the room, and
/// every probe that misses the processor's caches costs half as often.
template <typename Key> class BasicKeySet {
    static_assert(std::is_unsigned_v<Key>);

public:
    BasicKeySet() : m_slots(kFirstSlots, 0) {}
    /// A set that starts with room for about half `firstSlots` keys (a
    /// power of two): searches that mostly answer in a few positions.
    explicit BasicKeySet(std::size_t firstSlots) : m_slots(firstSlots, 0) {}

    /// False when the key was there already.
    bool insert(Key key) {
        key = key == 0 ? 1 : key; // 0 marks a free slot
        if ((m_count + 1) * 2 > m_slots.size()) {
            grow();
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
            if (m_slots[i] == key) {
                return false;
            }
            if (m_slots[i] == 0) {
                m_slots[i] = key;
                ++m_count;
                return true;
            }
        }
    }

    bool contains(Key key) const {
        key = key == 0 ? 1 : key;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
            if (m_slots[i] == key) {
                return true;
            }
            if (m_slots[i] == 0) {
                return false;
            }
        }
    }

    /// Takes a key out (nothing when it is not there). The keys after it in
    /// its run of filled slots move back where their probe would pass the
    /// freed slot, so that every key stays where a probe finds it.
    void erase(Key key) {
        key = key == 0 ? 1 : key;
        const std::size_t mask = m_slots.size() - 1;
        std::size_t hole = slotOf(key, mask);
        while (m_slots[hole] != key) {
            if (m_slots[hole] == 0) {
                return;
            }
            hole = (hole + 1) & mask;
        }
        m_slots[hole] = 0;
        --m_count;
        for (std::size_t i = (hole + 1) & mask; m_slots[i] != 0; i = (i + 1) & mask) {
            const std::size_t home = slotOf(m_slots[i], mask);
            // The key at i may fill the hole when its home does not lie in
            // the cyclic range (hole, i].
            const bool homeAfterHole =
                hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (!homeAfterHole) {
                m_slots[hole] = m_slots[i];
                m_slots[i] = 0;
                hole = i;
            }
        }
    }

    std::size_t size() const { return m_count; }
    std::size_t bytes() const { return m_slots.size() * sizeof(Key); }

private:
    static constexpr std::size_t kFirstSlots = 1 << 12;

    static std::size_t slotOf(Key key, std::size_t mask) {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(key) * 0x9e3779b97f4a7c15ULL >>
                                        20) &
               mask;
    }

    void grow() {
        std::vector<Key> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Key key : old) {
            if (key != 0) {
                std::size_t i = slotOf(key, mask);
                while (m_slots[i] != 0) {
                    i = (i + 1) & mask;
                }
                m_slots[i] = key;
            }
        }
    }

    std::vector<Key> m_slots;
    std::size_t m_count = 0;
};

/// The fast searches' set of 64-bit keys.
using KeySet = BasicKeySet<std::uint64_t>;

/// A set of keys of several 64-bit words (a std::array of them) whose first
/// word is never 0 (a key's mark lies in it), open addressing with linear
/// probing, at most three quarters full: exact keys of positions too large
/// for one word.
template <typename Key> class WideKeySet {
public:
    WideKeySet() : m_slots(kFirstSlots) {}

    /// False when the key was there already.
    bool insert(const Key& key) {
        if ((m_count + 1) * 4 > m_slots.size() * 3) {
            grow();
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
            if (m_slots[i] == key) {
                return false;
            }
            if (free(m_slots[i])) {
                m_slots[i] = key;
                ++m_count;
                return true;
            }
        }
    }

    /// Takes a key out; the keys after it in its run move back where their
    /// probe would pass the freed slot.
    void erase(const Key& key) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t hole = slotOf(key, mask);
        while (m_slots[hole] != key) {
            if (free(m_slots[hole])) {
                return;
            }
            hole = (hole + 1) & mask;
        }
        m_slots[hole] = Key{};
        --m_count;
        for (std::size_t i = (hole + 1) & mask; !free(m_slots[i]); i = (i + 1) & mask) {
            const std::size_t home = slotOf(m_slots[i], mask);
            const bool homeAfterHole =
                hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (!homeAfterHole) {
                m_slots[hole] = m_slots[i];
                m_slots[i] = Key{};
                hole = i;
            }
        }
    }

    std::size_t size() const { return m_count; }
    std::size_t bytes() const { return m_slots.size() * sizeof(Key); }

private:
    static constexpr std::size_t kFirstSlots = 1 << 10;

    static bool free(const Key& key) { return key[0] == 0; } // the mark is in word 0

    static std::size_t slotOf(const Key& key, std::size_t mask) {
        std::uint64_t h = 0;
        for (const std::uint64_t word : key) {
            h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h) & mask;
    }

    void grow() {
        std::vector<Key> old(m_slots.size() * 2);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Key& key : old) {
            if (!free(key)) {
                std::size_t i = slotOf(key, mask);
                while (!free(m_slots[i])) {
                    i = (i + 1) & mask;
                }
                m_slots[i] = key;
            }
        }
    }

    std::vector<Key> m_slots;
    std::size_t m_count = 0;
};

/// A set of exact keys of any length (strings of bytes), each stored once
/// in one run of bytes behind a two-byte length; the slots, open addressing
/// with linear probing and at most half full, hold each key's place in the
/// run beside 32 bits of its hash, so that a probe compares bytes only
/// where the hashes agree. For positions whose exact keys vary in length,
/// most far shorter than the longest.
class ByteKeySet {
public:
    ByteKeySet() : m_slots(kFirstSlots, 0) {}

    /// False when the key was there already. Keys are at most 65,535 bytes.
    bool insert(const std::uint8_t* key, std::size_t length) {
        if ((m_count + 1) * 2 > m_slots.size()) {
            grow();
        }
        const std::uint64_t hash = hashOf(key, length);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            const std::uint64_t slot = m_slots[i];
            if (slot == 0) {
                m_slots[i] = (hash >> kHashShift << kHashShift) | (m_bytes.size() + 1);
                m_bytes.push_back(static_cast<std::uint8_t>(length >> 8));
                m_bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
                m_bytes.insert(m_bytes.end(), key, key + length);
                ++m_count;
                return true;
            }
            if ((slot >> kHashShift) == (hash >> kHashShift) && equals(slot, key, length)) {
                return false;
            }
        }
    }

    std::size_t size() const { return m_count; }
    std::size_t bytes() const {
        return m_slots.size() * sizeof(std::uint64_t) + m_bytes.capacity();
    }

private:
    static constexpr std::size_t kFirstSlots = 1 << 10;
    // A slot: the hash's high 32 bits, then the key's place in the run plus one.
    static constexpr int kHashShift = 32;
    static constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kHashShift) - 1;

    static std::uint64_t hashOf(const std::uint8_t* key, std::size_t length) {
        std::uint64_t h = length;
        for (std::size_t i = 0; i < length; ++i) {
            h = (h ^ key[i]) * 0x100000001b3ULL;
        }
        h ^= h >> 29;
        h *= 0x9e3779b97f4a7c15ULL;
        return h ^ (h >> 32);
    }

    bool equals(std::uint64_t slot, const std::uint8_t* key, std::size_t length) const {
        const std::size_t at = static_cast<std::size_t>(slot & kPlaceMask) - 1;
        const std::size_t stored = (static_cast<std::size_t>(m_bytes[at]) << 8) |
                                   static_cast<std::size_t>(m_bytes[at + 1]);
        return stored == length &&
               std::equal(key, key + length, m_bytes.begin() + static_cast<std::ptrdiff_t>(at + 2));
    }

    void grow() {
        std::vector<std::uint64_t> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot != 0) {
                const std::size_t at = static_cast<std::size_t>(slot & kPlaceMask) - 1;
                const std::size_t length = (static_cast<std::size_t>(m_bytes[at]) << 8) |
                                           static_cast<std::size_t>(m_bytes[at + 1]);
                const std::uint64_t hash = hashOf(m_bytes.data() + at + 2, length);
                std::size_t i = static_cast<std::size_t>(hash) & mask;
                while (m_slots[i] != 0) {
                    i = (i + 1) & mask;
                }
                m_slots[i] = slot;
            }
        }
    }

    std::vector<std::uint64_t> m_slots;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_count = 0;
};

} // namespace vellomir::engine
