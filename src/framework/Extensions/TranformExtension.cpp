/*
 * Edits single components of a transform and counts, searches or clears the objects beneath it.
 * The component setters are generated from one macro that reads a whole vector, changes one field
 * and writes it back. Both searches compare names through StringExtension and differ only in
 * visiting order. Clearing children first chooses what to destroy and then destroys it, so the
 * child list is not walked while objects are going away.
 */
#include "src/framework/Extensions/TranformExtension.h"

#include <deque>

#include "src/framework/Extensions/StringExtension.h"

namespace Framework {

using engine::Transform;
using engine::Vector3;

// Op is pasted in as a token, so the same body replaces with = and increases with +=. AddPosX with
// 2 on (1, 5, 0) writes (3, 5, 0). The change goes through the setter because p is a local copy.
#define PELMORA_COMPONENT_OP(Name, Get, Set, Field, Op)          \
    void TranformExtension::Name(Transform& t, float v) {        \
        Vector3 p = t.Get();                                      \
        p.Field Op v;                                             \
        t.Set(p);                                                 \
    }

PELMORA_COMPONENT_OP(SetPosX, position, set_position, x, =)
PELMORA_COMPONENT_OP(SetPosY, position, set_position, y, =)
PELMORA_COMPONENT_OP(SetPosZ, position, set_position, z, =)
PELMORA_COMPONENT_OP(SetLocalPosX, localPosition, set_localPosition, x, =)
PELMORA_COMPONENT_OP(SetLocalPosY, localPosition, set_localPosition, y, =)
PELMORA_COMPONENT_OP(SetLocalPosZ, localPosition, set_localPosition, z, =)
PELMORA_COMPONENT_OP(SetEulerAngleX, eulerAngles, set_eulerAngles, x, =)
PELMORA_COMPONENT_OP(SetEulerAngleY, eulerAngles, set_eulerAngles, y, =)
PELMORA_COMPONENT_OP(SetEulerAngleZ, eulerAngles, set_eulerAngles, z, =)
PELMORA_COMPONENT_OP(SetLocalEulerAngleX, localEulerAngles, set_localEulerAngles, x, =)
PELMORA_COMPONENT_OP(SetLocalEulerAngleY, localEulerAngles, set_localEulerAngles, y, =)
PELMORA_COMPONENT_OP(SetLocalEulerAngleZ, localEulerAngles, set_localEulerAngles, z, =)
PELMORA_COMPONENT_OP(SetLocalScaleX, localScale, set_localScale, x, =)
PELMORA_COMPONENT_OP(SetLocalScaleY, localScale, set_localScale, y, =)
PELMORA_COMPONENT_OP(SetLocalScaleZ, localScale, set_localScale, z, =)
PELMORA_COMPONENT_OP(AddPosX, position, set_position, x, +=)
PELMORA_COMPONENT_OP(AddPosY, position, set_position, y, +=)
PELMORA_COMPONENT_OP(AddPosZ, position, set_position, z, +=)
PELMORA_COMPONENT_OP(AddLocalPosX, localPosition, set_localPosition, x, +=)
PELMORA_COMPONENT_OP(AddLocalPosY, localPosition, set_localPosition, y, +=)
PELMORA_COMPONENT_OP(AddLocalPosZ, localPosition, set_localPosition, z, +=)
PELMORA_COMPONENT_OP(AddEulerAngleX, eulerAngles, set_eulerAngles, x, +=)
PELMORA_COMPONENT_OP(AddEulerAngleY, eulerAngles, set_eulerAngles, y, +=)
PELMORA_COMPONENT_OP(AddEulerAngleZ, eulerAngles, set_eulerAngles, z, +=)
PELMORA_COMPONENT_OP(AddLocalEulerAngleX, localEulerAngles, set_localEulerAngles, x, +=)
PELMORA_COMPONENT_OP(AddLocalEulerAngleY, localEulerAngles, set_localEulerAngles, y, +=)
PELMORA_COMPONENT_OP(AddLocalEulerAngleZ, localEulerAngles, set_localEulerAngles, z, +=)
PELMORA_COMPONENT_OP(AddLocalScaleX, localScale, set_localScale, x, +=)
PELMORA_COMPONENT_OP(AddLocalScaleY, localScale, set_localScale, y, +=)
PELMORA_COMPONENT_OP(AddLocalScaleZ, localScale, set_localScale, z, +=)

#undef PELMORA_COMPONENT_OP

int TranformExtension::GetChildCount(const Transform& trans, bool includeInactive) {
    // Only direct children are counted in either mode. The filtered count looks at each child's
    // own flag, so an inactive parent does not bring it to zero.
    if (includeInactive) return trans.childCount();
    int n = 0;
    for (Transform* c : trans.children())
        if (c->gameObject().activeSelf()) ++n;
    return n;
}

Transform* TranformExtension::FindDeepChildBFS(const Transform& parent, const std::string& childName,
                                               EStringMatchType matchType) {
    // Seeding with the children keeps parent itself out of the comparison. Taking from the front
    // and adding at the back finishes a level before the next: with children A and B, and X under
    // A, the order is A, B, X. Among equal names the shallowest therefore wins.
    std::deque<Transform*> queue(parent.children().begin(), parent.children().end());
    while (!queue.empty()) {
        Transform* t = queue.front();
        queue.pop_front();
        if (StringExtension::IsMatchWith(t->gameObject().name(), childName, matchType)) return t;
        for (Transform* c : t->children()) queue.push_back(c);
    }
    return nullptr;
}

// Recursion goes as deep as the hierarchy. For children A and B with X under A the order is A, X,
// B, so a deep match under an early child beats a shallower one under a later child. Returns null
// when nothing matches.
Transform* TranformExtension::FindDeepChildDFS(const Transform& parent, const std::string& childName,
                                               EStringMatchType matchType) {
    for (Transform* c : parent.children()) {
        if (StringExtension::IsMatchWith(c->gameObject().name(), childName, matchType)) return c;
        if (Transform* found = FindDeepChildDFS(*c, childName, matchType)) return found;
    }
    return nullptr;
}

void TranformExtension::DestroyChildrenExcept(Transform& t, const std::string& exceptChildName, EStringMatchType matchType,
                                              const std::function<bool(const engine::GameObject&)>& keepByType) {
    // Candidates are gathered before anything is destroyed, since destroying during the walk could
    // change the child list under the iterator. Walking backwards here fixes the order of
    // destruction as last child first.
    std::vector<engine::GameObject*> doomed;
    const auto& children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& g = (*it)->gameObject();
        // The empty test matters for the containment modes, where an empty name matches every
        // child and nothing would be destroyed.
        if (!exceptChildName.empty() && StringExtension::IsMatchWith(g.name(), exceptChildName, matchType)) continue;
        // Asked only about children whose name did not already save them. The function must not be
        // empty, as calling an empty std::function throws; DestroyAllChildren passes one that
        // answers false when no type is given.
        if (keepByType(g)) continue;
        doomed.push_back(&g);
    }
    // Read once from the parent, before any destruction, and applied to all chosen children alike.
    bool immediate = t.gameObject().isTemplate();
    for (engine::GameObject* g : doomed) {
        if (immediate) engine::DestroyImmediate(g);
        else engine::Destroy(g);
    }
}

}  // namespace Framework
