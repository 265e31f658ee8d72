#pragma once
// The game's object lists: doubly linked, with node handles that the objects
// keep (an entity's ogg_link and my_link), so a removal needs no search.
//
// A walk must survive the frame's rules changing the list under it: the
// entity being updated may be removed, entities further on may be removed or
// inserted. So a walk never caches the next node; it asks for it when it
// moves on, and a removed node keeps its forward pointer so a walk standing
// on it can still find its way back into the list.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class LinkedList;

template <class T>
struct ListNode : std::enable_shared_from_this<ListNode<T>> {
    std::shared_ptr<T> value;              // reset when the node leaves its list
    std::shared_ptr<ListNode> next;        // kept after removal for walks standing here
    ListNode* prev = nullptr;              // null when first or removed
    const LinkedList<T>* owner = nullptr;  // the list holding this node, null once removed
};

// Stable bottom-up merge sort, ascending, with an int-valued compare: runs of
// width 1, 2, 4 ... are merged pairwise until one pass makes at most one merge
// (width >= n). When merging, the right run's head goes first only when
// compare(left head, right head) > 0. The drawing order is not a true order
// (non-walkers always answer -1), so which pairs get compared decides the
// result; this exact scheme keeps it the same on every run.
template <class E, class Compare>
void mergeSortBottomUp(std::vector<E>& items, Compare compare) {
    const std::size_t n = items.size();
    std::vector<E> merged;
    merged.reserve(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        merged.clear();
        for (std::size_t start = 0; start < n; start += 2 * width) {
            std::size_t left = start;
            const std::size_t leftEnd = std::min(start + width, n);
            std::size_t right = leftEnd;
            const std::size_t rightEnd = std::min(start + 2 * width, n);
            while (left < leftEnd || right < rightEnd) {
                if (left == leftEnd) {
                    merged.push_back(std::move(items[right++]));
                } else if (right == rightEnd || compare(items[left], items[right]) <= 0) {
                    merged.push_back(std::move(items[left++]));
                } else {
                    merged.push_back(std::move(items[right++]));
                }
            }
        }
        items.swap(merged);
    }
}

template <class T>
class LinkedList {
public:
    using Node = ListNode<T>;
    using Link = std::shared_ptr<Node>;
    using Value = std::shared_ptr<T>;

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList() { clear(); }

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Link first() const { return head_; }
    Link last() const { return tail_ ? tail_->shared_from_this() : nullptr; }

    // True while link is a node of this list (false for null and removed nodes).
    bool contains(const Link& link) const { return link && link->owner == this; }

    Link pushBack(Value value) {
        Link node = makeNode(std::move(value));
        if (tail_) {
            node->prev = tail_;
            tail_->next = node;
        } else {
            head_ = node;
        }
        tail_ = node.get();
        return node;
    }

    // where must be a node of this list.
    Link insertAfter(const Link& where, Value value) {
        assert(contains(where));
        Link node = makeNode(std::move(value));
        node->prev = where.get();
        node->next = where->next;
        if (node->next) {
            node->next->prev = node.get();
        } else {
            tail_ = node.get();
        }
        where->next = node;
        return node;
    }

    // The node before link in this list, null when link is first or not here.
    Link previous(const Link& link) const {
        if (!contains(link) || !link->prev) return nullptr;
        return link->prev->shared_from_this();
    }

    // Takes link out of this list; a null or foreign link is ignored. The node
    // drops its value; its forward pointer stays for a walk standing on it.
    bool remove(const Link& link) {
        if (!contains(link)) return false;
        Link node = link;  // link may live inside the value released below
        if (node->prev) {
            node->prev->next = node->next;
        } else {
            head_ = node->next;
        }
        if (node->next) {
            node->next->prev = node->prev;
        } else {
            tail_ = node->prev;
        }
        node->prev = nullptr;
        node->owner = nullptr;
        --count_;
        Value released = std::move(node->value);
        return true;
    }

    // Empties the list. Every node drops its value and its forward pointer, which
    // also breaks the cycle object -> handle -> node -> object.
    void clear() {
        Link node = std::move(head_);
        tail_ = nullptr;
        count_ = 0;
        while (node) {
            Link following = std::move(node->next);
            node->prev = nullptr;
            node->owner = nullptr;
            Value released = std::move(node->value);
            node = std::move(following);
        }
    }

    // The values in list order, for rules that must not see their own changes.
    std::vector<Value> toVector() const {
        std::vector<Value> values;
        values.reserve(count_);
        for (Node* n = head_.get(); n; n = n->next.get()) values.push_back(n->value);
        return values;
    }

    // Walks the list; the body may remove the current element or any other,
    // and may insert. Removed elements not yet reached are skipped; elements
    // inserted after the current one are reached in the same walk.
    class iterator {
    public:
        iterator() = default;
        iterator(const LinkedList* list, Link node) : list_(list), node_(std::move(node)) {
            if (node_) current_ = node_->value;
        }
        const Value& operator*() const { return current_; }
        T* operator->() const { return current_.get(); }
        Link link() const { return node_; }
        iterator& operator++() {
            Link n = node_ ? node_->next : nullptr;
            while (n && n->owner != list_) n = n->next;
            node_ = std::move(n);
            current_ = node_ ? node_->value : nullptr;
            return *this;
        }
        bool operator==(const iterator& other) const { return node_ == other.node_; }

    private:
        const LinkedList* list_ = nullptr;
        Link node_;
        Value current_;  // keeps the element alive while the body removes it
    };

    iterator begin() const { return iterator(this, head_); }
    iterator end() const { return iterator(this, nullptr); }

    // Sorts by mergeSortBottomUp; compare(a, b) takes two values. Nodes are
    // relinked, not recreated, so the handles the objects keep stay valid.
    template <class Compare>
    void sort(Compare compare) {
        std::vector<Link> nodes;
        nodes.reserve(count_);
        for (Link n = head_; n; n = n->next) nodes.push_back(n);
        mergeSortBottomUp(nodes, [&compare](const Link& a, const Link& b) {
            return compare(a->value, b->value);
        });
        relink(nodes);
    }

    // The same sort, with each value's key taken once: the merge then reads
    // small keys side by side instead of following two pointers for every
    // comparison, which on a list of many thousands is most of the work.
    // compare(a, b) takes two keys and must agree with the compare sort()
    // would be given, so the result is the same.
    template <class KeyOf, class Compare>
    void sortByKey(KeyOf keyOf, Compare compare) {
        using Key = decltype(keyOf(std::declval<const T&>()));
        struct Keyed {
            Key key;
            std::size_t index;
        };
        std::vector<Link> nodes;
        std::vector<Keyed> keyed;
        nodes.reserve(count_);
        keyed.reserve(count_);
        for (Link n = head_; n; n = n->next) {
            keyed.push_back({keyOf(*n->value), nodes.size()});
            nodes.push_back(n);
        }
        mergeSortBottomUp(
            keyed, [&compare](const Keyed& a, const Keyed& b) { return compare(a.key, b.key); });
        std::vector<Link> ordered;
        ordered.reserve(nodes.size());
        for (const Keyed& k : keyed) ordered.push_back(std::move(nodes[k.index]));
        relink(ordered);
    }

private:
    Link makeNode(Value value) {
        Link node = std::make_shared<Node>();
        node->value = std::move(value);
        node->owner = this;
        ++count_;
        return node;
    }

    void relink(std::vector<Link>& nodes) {
        head_ = nodes.empty() ? nullptr : nodes.front();
        tail_ = nodes.empty() ? nullptr : nodes.back().get();
        Node* before = nullptr;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->prev = before;
            nodes[i]->next = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
            before = nodes[i].get();
        }
    }

    Link head_;
    Node* tail_ = nullptr;
    int count_ = 0;
};
