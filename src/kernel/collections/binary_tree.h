#pragma once

#include "kernel/collections/collection_errors.h"

#include <memory>

namespace Velkaro::Core {

/// An ordered set as an unbalanced search tree. Elements order themselves by `CompareTo`, or else by `<`.
/// A query that finds nothing gives the default value.
template <class T>
class BinaryTree {
public:
    BinaryTree() = default;
    BinaryTree(const BinaryTree&) = delete;
    ~BinaryTree() { Clear(); }

    bool IsEmpty() const { return !_root; }
    int NodeCount() const { return _nodeCount; }
    int Count() const { return _nodeCount; }

    void Insert(T data) {
        Link& place = Locate(_root, data);
        if (place)
            throw DuplicateItemException("Duplicated item {}", ElementText(data));
        place = std::make_unique<BinaryNode>(std::move(data));
        ++_nodeCount;
    }

    void Remove(const T& data) {
        Link& place = Locate(_root, data);
        if (!place)
            throw ItemNotFoundException("Not found{}", ElementText(data));
        if (place->left && place->right) {
            Link& successor = Outermost(place->right, &BinaryNode::left);
            place->data = std::move(successor->data);
            Unlink(successor);
        } else {
            Unlink(place);
        }
    }

    /// Does nothing to an empty tree.
    void RemoveMin() {
        if (_root)
            Unlink(Outermost(_root, &BinaryNode::left));
    }

    /// The stored element that ranks equal.
    T Find(const T& data) const { return ElementAt(Locate(_root, data)); }
    T FindMin() const { return ElementAt(Outermost(_root, &BinaryNode::left)); }
    T FindMax() const { return ElementAt(Outermost(_root, &BinaryNode::right)); }

    void Clear() {
        // Rotating, not recursing: sorted input makes a chain as long as the tree is large.
        while (_root) {
            if (Link left = std::move(_root->left)) {
                _root->left = std::move(left->right);
                left->right = std::move(_root);
                _root = std::move(left);
            } else {
                Unlink(_root);
            }
        }
    }

private:
    struct BinaryNode;
    using Link = std::unique_ptr<BinaryNode>;

    struct BinaryNode {
        explicit BinaryNode(T element) : data(std::move(element)) {}

        Link left;
        Link right;
        T data;
    };

    static int Compare(const T& a, const T& b) {
        if constexpr (requires { a.CompareTo(b); })
            return a.CompareTo(b);
        else
            return a < b ? -1 : b < a;
    }

    /// The link that holds `data`, or the empty one where it belongs.
    static auto& Locate(auto& root, const T& data) {
        auto* link = &root;
        while (*link) {
            const int order = Compare(data, (*link)->data);
            if (order == 0)
                break;
            link = order < 0 ? &(*link)->left : &(*link)->right;
        }
        return *link;
    }

    static auto& Outermost(auto& root, Link BinaryNode::*side) {
        auto* link = &root;
        while (*link && (**link).*side)
            link = &((**link).*side);
        return *link;
    }

    static T ElementAt(const Link& node) { return node ? node->data : T{}; }

    /// For a node with at most one child.
    void Unlink(Link& link) {
        link = std::move(link->left ? link->left : link->right);
        --_nodeCount;
    }

    Link _root;
    int _nodeCount = 0;
};

} // namespace Velkaro::Core
