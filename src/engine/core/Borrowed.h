#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace tarnhill {

/// Plain pointers to what a list of owners holds, for use that doesn't own them. It follows the list, so a loop that
/// adds or removes entries goes over a `Copy` instead.
template <class T>
class Borrowed {
    using Owners = std::vector<std::unique_ptr<T>>;

public:
    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;

        Iterator() = default;
        explicit Iterator(typename Owners::const_iterator start) : place(start) {}
        T* operator*() const { return place->get(); }
        Iterator& operator++() {
            ++place;
            return *this;
        }
        Iterator operator++(int) { return Iterator(place++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Owners::const_iterator place;
    };

    explicit Borrowed(const Owners& list) : owners(&list) {}

    Iterator begin() const { return Iterator(owners->begin()); }
    Iterator end() const { return Iterator(owners->end()); }
    std::size_t size() const { return owners->size(); }
    bool empty() const { return owners->empty(); }
    T* operator[](std::size_t index) const { return (*owners)[index].get(); }
    std::vector<T*> Copy() const { return {begin(), end()}; }

private:
    const Owners* owners;
};

/// Takes `item` out of `owners`, which holds it, for a new owner to keep.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto place = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace tarnhill
