/*
 * Wraps std::list as a queue whose items enter at the back and leave at the front, with removal by
 * value or position in between. It does no locking, so threads that share one need a lock of their
 * own.
 */
#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>

namespace Varnholt::StorageData {

/// A first-in first-out queue from which any item can also be removed.
template <class T>
class LinkedQueue {
public:
    void Enqueue(T item) { _items.push_back(std::move(item)); }

    T Dequeue() {
        // Peek throws on an empty queue before pop_front, which is undefined there, can run. The
        // copy is needed because popping destroys the item.
        T head = Peek();
        _items.pop_front();
        return head;
    }

    const T& Peek() const {
        if (_items.empty()) {
            throw std::logic_error("queue is empty");
        }
        return _items.front();
    }

    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end()) {
            return false;
        }
        _items.erase(found);
        return true;
    }

    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) {
            throw std::out_of_range("The queue has no item at that index");
        }
        // Index 0 is the head. The list is walked node by node to get there.
        _items.erase(std::next(_items.begin(), index));
    }

    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    std::size_t Count() const { return _items.size(); }
    void Clear() { _items.clear(); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::list<T> _items;
};

} // namespace Varnholt::StorageData
