/*
 * Exercises a linked list of shared pointers through the handles that insertion returns, then the
 * sorts built on it. The first tests cover neighbours, removal and a body that changes the list
 * while a loop walks it. The sorting tests compare the resulting order with lists written by hand,
 * with std::stable_sort, and with a separate merge sort over indices. That last reference is
 * needed because the entity comparison is not transitive, so the right order depends on which
 * pairs the algorithm compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "level/level_model.h"

namespace {

using IntList = LinkedList<int>;

// Reads the list by walking it from begin to end, so a broken forward link shows up as a wrong
// vector. Stored pointers must not be null, since each one is dereferenced.
std::vector<int> contents(const IntList& list) {
    std::vector<int> values;
    for (const auto& v : list) values.push_back(*v);
    return values;
}

// On an empty list links[i] is the handle of value i, which lets the tests pick a node by its
// number.
std::vector<IntList::Link> fill(IntList& list, int count) {
    std::vector<IntList::Link> links;
    for (int i = 0; i < count; ++i) links.push_back(list.pushBack(std::make_shared<int>(i)));
    return links;
}

TEST(LinkedList, PushBackInsertAfterAndNeighbours) {
    IntList list;
    auto links = fill(list, 3);
    auto inserted = list.insertAfter(links[0], std::make_shared<int>(10));
    // Inserting after the last node must also move the list's end, which last() confirms below.
    auto atEnd = list.insertAfter(links[2], std::make_shared<int>(20));
    EXPECT_EQ(contents(list), (std::vector<int>{0, 10, 1, 2, 20}));
    EXPECT_EQ(list.size(), 5);
    EXPECT_EQ(list.first(), links[0]);
    EXPECT_EQ(list.last(), atEnd);
    EXPECT_EQ(list.previous(links[1]), inserted);
    EXPECT_EQ(list.previous(links[0]), nullptr);
}

TEST(LinkedList, RemovedNodesAreNoLongerHeld) {
    IntList list;
    IntList other;
    auto links = fill(list, 3);
    EXPECT_TRUE(list.remove(links[1]));
    EXPECT_FALSE(list.contains(links[1]));
    // The node lets go of its value on removal, but the handle can still be dereferenced.
    EXPECT_EQ(links[1]->value, nullptr);
    EXPECT_FALSE(list.remove(links[1]));
    // A node that belongs to another list is refused, and it has to stay linked where it is:
    // links[0] is still found as a neighbour below.
    EXPECT_FALSE(other.remove(links[0]));
    EXPECT_FALSE(list.remove(nullptr));
    EXPECT_EQ(list.previous(links[1]), nullptr);
    // With 1 gone from 0, 1, 2, the nodes on either side must point at each other.
    EXPECT_EQ(list.previous(links[2]), links[0]);
    // Taking the tail and then the sole remaining node covers the updates of both ends.
    list.remove(links[2]);
    EXPECT_EQ(list.last(), links[0]);
    list.remove(links[0]);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
}

// What the walk body does when it reaches one value.
struct WalkCase {
    const char* name;
    // The list starts as 0 to count - 1.
    int count;
    int at;  // the value whose visit triggers the change
    std::vector<int> removeValues;
    std::vector<int> insertAfterCurrent;  // inserted in this order, each right after the current
    std::vector<int> expectedVisits;
    std::vector<int> expectedContents;
};

// Runs each case on a fresh list and compares what was visited with what remains. For example,
// removing 1 and 2 while on 1 in 0, 1, 2, 3 must step straight to 3, giving visits 0, 1, 3 and
// contents 0, 3.
TEST(LinkedList, AWalkToleratesChangesMadeByItsBody) {
    const WalkCase cases[] = {
        {"remove the current", 4, 1, {1}, {}, {0, 1, 2, 3}, {0, 2, 3}},
        {"remove one not yet visited", 4, 1, {2}, {}, {0, 1, 3}, {0, 1, 3}},
        {"remove the current and the next", 4, 1, {1, 2}, {}, {0, 1, 3}, {0, 3}},
        {"remove the next, then the current", 4, 1, {2, 1}, {}, {0, 1, 3}, {0, 3}},
        {"remove one already visited", 4, 2, {0}, {}, {0, 1, 2, 3}, {1, 2, 3}},
        {"remove the rest", 4, 0, {0, 1, 2, 3}, {}, {0}, {}},
        {"remove the last while on it", 3, 2, {2}, {}, {0, 1, 2}, {0, 1}},
        {"insert after the current", 3, 0, {}, {10, 11}, {0, 11, 10, 1, 2}, {0, 11, 10, 1, 2}},
        {"insert after the last", 2, 1, {}, {10}, {0, 1, 10}, {0, 1, 10}},
    };
    for (const WalkCase& c : cases) {
        IntList list;
        std::map<int, IntList::Link> byValue;
        for (int i = 0; i < c.count; ++i) byValue[i] = list.pushBack(std::make_shared<int>(i));
        std::vector<int> visits;
        // The iterator is written out because the body needs it.link() as the insertion point.
        for (auto it = list.begin(); it != list.end(); ++it) {
            visits.push_back(**it);
            if (**it != c.at) continue;
            // Each insertion goes directly behind the current node, so 10 then 11 after 0 gives 0,
            // 11, 10, 1, 2.
            for (int value : c.insertAfterCurrent) {
                byValue[value] = list.insertAfter(it.link(), std::make_shared<int>(value));
            }
            for (int value : c.removeValues) list.remove(byValue[value]);
            // A removed node's value is null, so the iterator has to keep its own hold on the
            // value it stands on.
            EXPECT_EQ(**it, c.at) << c.name << ": the current value stays readable";
        }
        EXPECT_EQ(visits, c.expectedVisits) << c.name;
        EXPECT_EQ(contents(list), c.expectedContents) << c.name;
        EXPECT_EQ(list.size(), static_cast<int>(c.expectedContents.size())) << c.name;
    }
}

// A range-based for evaluates end() once, before the first step, so that end must still be right
// after the list has grown.
TEST(LinkedList, AppendingDuringAWalkIsVisitedInTheSameWalk) {
    IntList list;
    fill(list, 2);
    std::vector<int> visits;
    for (const auto& v : list) {
        visits.push_back(*v);
        if (*v == 0) list.pushBack(std::make_shared<int>(5));
    }
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 5}));
}

// Clearing at 1 leaves 2 and 3 unvisited, and the step from a cleared node must reach the end.
TEST(LinkedList, ClearingDuringAWalkEndsIt) {
    IntList list;
    fill(list, 4);
    std::vector<int> visits;
    for (const auto& v : list) {
        visits.push_back(*v);
        if (*v == 1) list.clear();
    }
    EXPECT_EQ(visits, (std::vector<int>{0, 1}));
    EXPECT_TRUE(list.empty());
}

TEST(LinkedList, TheOnlyOwnerRemovingItselfMidWalkStaysAliveForTheBody) {
    EntityList list;
    {
        // This pointer goes out of scope with the block, so the loop below starts without any
        // owner in the test itself.
        auto e = std::make_shared<tentity>();
        e->ogg_link = list.pushBack(e);
    }
    for (const EntityPtr& e : list) {
        // After this call and the reset, the entity lives only through what the walk holds, and e
        // must stay a valid reference for the status check.
        list.remove(e->ogg_link);
        e->ogg_link.reset();
        EXPECT_EQ(e->status, 1);
    }
    EXPECT_TRUE(list.empty());
}

TEST(MergeSort, EqualElementsKeepTheirOrder) {
    // value / 10 is the key; the ones digit records the original position.
    IntList list;
    std::vector<IntList::Link> links;
    for (int v : {31, 10, 32, 11, 0, 33, 12, 1})
        links.push_back(list.pushBack(std::make_shared<int>(v)));
    // Integer division leaves only the tens, so 31 and 32 compare as 0 and must keep their order,
    // while 31 against 10 gives 2 and swaps.
    list.sort([](const auto& a, const auto& b) { return *a / 10 - *b / 10; });
    EXPECT_EQ(contents(list), (std::vector<int>{0, 1, 10, 11, 12, 31, 32, 33}));
    // The nodes were relinked, not replaced: the handles still lead into the list.
    EXPECT_EQ(list.first(), links[4]);
    EXPECT_EQ(list.last(), links[5]);
    // links[3] holds 11 and links[1] holds 10, so this checks that the backward links were rebuilt
    // too.
    EXPECT_EQ(list.previous(links[3]), links[1]);
    for (const auto& link : links) EXPECT_TRUE(list.contains(link));
}

TEST(MergeSort, MatchesAStableSortWhenTheCompareIsConsistent) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 39, which admits empty and single-element lists as well as lengths
        // that are not powers of two.
        std::vector<int> values(random() % 40);
        // Values 0 to 99 give just ten keys, so ties are frequent and stability is really tested.
        for (int& v : values) v = static_cast<int>(random() % 100);
        std::vector<int> expected = values;
        std::stable_sort(expected.begin(), expected.end(),
                         [](int a, int b) { return a / 10 < b / 10; });
        IntList list;
        for (int v : values) list.pushBack(std::make_shared<int>(v));
        list.sort([](const auto& a, const auto& b) { return *a / 10 - *b / 10; });
        EXPECT_EQ(contents(list), expected);
    }
}

// Entities written as tokens: W<y> a walker at ypixel y; B<y> a base at ypixel y.
std::vector<EntityPtr> parseEntities(const std::string& text) {
    std::vector<EntityPtr> entities;
    std::istringstream words(text);
    std::string word;
    int serial = 0;
    while (words >> word) {
        auto e = std::make_shared<tentity>();
        // A first letter other than W makes a base.
        e->tipo = word[0] == 'W' ? kindWalker : kindBase;
        e->ypixel = std::stof(word.substr(1));
        // The token's position is stored here so that describe can find the token again after
        // sorting.
        e->nome = serial++;
        entities.push_back(e);
    }
    return entities;
}

// Turns a sorted order back into the notation of the cases. The text must be the one the entities
// were parsed from, because nome indexes its words.
std::string describe(const std::vector<EntityPtr>& entities, const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    std::string out;
    for (const EntityPtr& e : entities) out += (out.empty() ? "" : " ") + words[e->nome];
    return out;
}

// Take W50 W50.5 W49.2. Width 1 leaves the first pair alone. Width 2 compares W50 with W49.2, a
// gap of 0.8, and keeps W50 first; then W50.5 against W49.2, a gap of 1.3, lets W49.2 pass. The
// result is W50 W49.2 W50.5.
TEST(MergeSort, EntityOrderFollowsTheMergesOfABottomUpSort) {
    // Worked by hand, run by run: widths 1, 2, 4.
    const std::pair<const char*, const char*> cases[] = {
        {"W300 B0 W100", "B0 W100 W300"},
        {"W300 W100 B0 W50", "B0 W50 W100 W300"},
        {"B0 W50 B0.5", "B0 B0.5 W50"},
        {"B0 W100 W50 B0.5", "B0 B0.5 W50 W100"},
        {"B200 W100", "B200 W100"},              // a non-walker never asks to move
        {"W100 B200", "W100 B200"},              // the walker is higher, it stays first
        {"W50 W50.5 W49.2", "W50 W49.2 W50.5"},  // "equal" is not transitive
    };
    for (const auto& [input, expected] : cases) {
        EntityList list;
        for (const EntityPtr& e : parseEntities(input)) e->ogg_link = list.pushBack(e);
        sortEntities(list);
        EXPECT_EQ(describe(list.toVector(), input), expected) << input;
    }
}

// An independent bottom-up merge sort over a singly linked chain of indices,
// stopping after the first pass that merges at most once.
std::vector<int> referenceMergeSort(const std::vector<EntityPtr>& items) {
    const int none = -1;
    std::vector<int> next(items.size());
    int head = items.empty() ? none : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        next[i] = i + 1 < items.size() ? static_cast<int>(i) + 1 : none;
    }
    for (int insize = 1;; insize *= 2) {
        int p = head;
        int tail = none;
        head = none;
        int merges = 0;
        while (p != none) {
            ++merges;
            int q = p;
            int psize = 0;
            // Walks q to the start of the right run and counts the left one, which may be short:
            // five items at width 2 end with a left run of one and no right run.
            for (int i = 0; i < insize && q != none; ++i, q = next[q]) ++psize;
            int qsize = insize;
            while (psize > 0 || (qsize > 0 && q != none)) {
                int e;
                if (psize == 0) {
                    e = q, q = next[q], --qsize;
                } else if (qsize == 0 || q == none || items[p]->Compare(items[q].get()) <= 0) {
                    // p moves on before e is linked into the output, since e's own link is
                    // overwritten when the next element is appended.
                    e = p, p = next[p], --psize;
                } else {
                    e = q, q = next[q], --qsize;
                }
                if (tail == none) {
                    head = e;
                } else {
                    next[tail] = e;
                }
                tail = e;
            }
            p = q;
        }
        // The last element may still point at one placed before it. Sorting W300 B0 puts index 1
        // first, and without this line index 0 would lead back to 1 and the chain would never end.
        if (tail != none) next[tail] = none;
        // An empty input makes no merge and a single run makes one, so both leave the loop here.
        if (merges <= 1) break;
    }
    std::vector<int> order;
    for (int i = head; i != none; i = next[i]) order.push_back(i);
    return order;
}

TEST(MergeSort, EntityOrderMatchesAnIndependentBottomUpMergeSort) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> height(0.0f, 12.0f);
    for (int round = 0; round < 500; ++round) {
        std::vector<EntityPtr> entities(random() % 33);
        for (std::size_t i = 0; i < entities.size(); ++i) {
            entities[i] = std::make_shared<tentity>();
            entities[i]->tipo = random() % 3 == 0 ? kindSpawner : kindWalker;
            entities[i]->ypixel = height(random);  // small range: many sub-pixel ties
            // Stores the original index, so the sorted list can be read as the same kind of index
            // sequence the reference returns.
            entities[i]->nome = static_cast<int>(i);
        }
        EntityList list;
        for (const EntityPtr& e : entities) list.pushBack(e);
        sortEntities(list);
        std::vector<int> order;
        for (const EntityPtr& e : list) order.push_back(e->nome);
        EXPECT_EQ(order, referenceMergeSort(entities)) << "round " << round;
    }
}

}  // namespace
