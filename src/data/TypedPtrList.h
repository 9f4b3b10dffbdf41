/*
 * Gives a CObList typed access to its records of class T. Elements stay unique_ptr<CObject> and
 * are cast to T on access, which relies on every element being a T: AddHead and AddTail take only
 * T, and Serialize passes T's runtime class to the reader. Iterator wraps a list iterator and
 * casts on dereference, in a mutable and a const form.
 */
#pragma once

#include "data/ObList.h"

#include <algorithm>
#include <iterator>

// A CObList whose records are all of class T (the reader rejects other classes).
template <class T>
class CTypedPtrList : public CObList
{
public:
    template <class Base, class Value>
    class Iterator
    {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(Base it) : m_it(it) {}
        Value& operator*() const { return static_cast<Value&>(**m_it); }
        Value* operator->() const { return static_cast<Value*>(m_it->get()); }
        Iterator& operator++() { ++m_it; return *this; }
        Iterator operator++(int) { Iterator old = *this; ++m_it; return old; }
        Iterator& operator--() { --m_it; return *this; }
        Iterator operator--(int) { Iterator old = *this; --m_it; return old; }
        bool operator==(const Iterator& other) const { return m_it == other.m_it; }
        Base base() const { return m_it; }

    private:
        Base m_it;
    };
    using iterator = Iterator<Nodes::iterator, T>;
    using const_iterator = Iterator<Nodes::const_iterator, const T>;

    iterator begin() { return iterator(m_nodes.begin()); }
    iterator end() { return iterator(m_nodes.end()); }
    const_iterator begin() const { return const_iterator(m_nodes.begin()); }
    const_iterator end() const { return const_iterator(m_nodes.end()); }

    // Null on an empty list, so callers can test for a missing first record.
    T* GetHead() const { return m_nodes.empty() ? nullptr : static_cast<T*>(m_nodes.front().get()); }
    T* AddHead(std::unique_ptr<T> pRecord) { return Insert(m_nodes.begin(), std::move(pRecord)); }
    T* AddTail(std::unique_ptr<T> pRecord) { return Insert(m_nodes.end(), std::move(pRecord)); }
    void AddTail(std::unique_ptr<CObject>) = delete;  // only records of class T belong here

    // Deletes the record; false when it is not in this list.
    bool Remove(const T* pRecord)
    {
        // A linear search by address only: a different record with equal fields is not found.
        const auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                                     [pRecord](const std::unique_ptr<CObject>& p) { return p.get() == pRecord; });
        if (it == m_nodes.end())
            return false;
        // Erasing one node leaves pointers to every other record valid.
        m_nodes.erase(it);
        return true;
    }

    void Serialize(CArchive& ar) { CObList::Serialize(ar, &T::s_class); }

private:
    // The raw pointer is taken before the move empties pRecord; it stays valid until that record
    // is removed or the list cleared.
    T* Insert(Nodes::iterator where, std::unique_ptr<T> pRecord)
    {
        T* pRaw = pRecord.get();
        m_nodes.insert(where, std::move(pRecord));
        return pRaw;
    }
};
