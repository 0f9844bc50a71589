#pragma once
// Transform helpers: one coordinate of a position, rotation or scale, child counts, deep child
// searches and clearing children.
#include <functional>
#include <string>
#include <type_traits>

#include "platform/engine/object.h"
#include "src/framework/Extensions/EStringMatchType.h"

namespace Framework {

class TranformExtension {
public:
    // World position, local position, world / local Euler angles (degrees), local scale: the value
    // read and written back with one component replaced (Set) or increased (Add).
    static void SetPosX(engine::Transform& t, float v);
    static void SetPosY(engine::Transform& t, float v);
    static void SetPosZ(engine::Transform& t, float v);
    static void SetLocalPosX(engine::Transform& t, float v);
    static void SetLocalPosY(engine::Transform& t, float v);
    static void SetLocalPosZ(engine::Transform& t, float v);
    static void SetEulerAngleX(engine::Transform& t, float v);
    static void SetEulerAngleY(engine::Transform& t, float v);
    static void SetEulerAngleZ(engine::Transform& self, float z);
    static void SetLocalEulerAngleX(engine::Transform& t, float v);
    static void SetLocalEulerAngleY(engine::Transform& t, float v);
    static void SetLocalEulerAngleZ(engine::Transform& t, float v);
    static void SetLocalScaleX(engine::Transform& t, float v);
    static void SetLocalScaleY(engine::Transform& t, float v);
    static void SetLocalScaleZ(engine::Transform& t, float v);

    static void AddPosX(engine::Transform& t, float v);
    static void AddPosY(engine::Transform& t, float v);
    static void AddPosZ(engine::Transform& t, float v);
    static void AddLocalPosX(engine::Transform& t, float v);
    static void AddLocalPosY(engine::Transform& t, float v);
    static void AddLocalPosZ(engine::Transform& t, float v);
    static void AddEulerAngleX(engine::Transform& t, float v);
    static void AddEulerAngleY(engine::Transform& t, float v);
    static void AddEulerAngleZ(engine::Transform& t, float v);
    static void AddLocalEulerAngleX(engine::Transform& t, float v);
    static void AddLocalEulerAngleY(engine::Transform& t, float v);
    static void AddLocalEulerAngleZ(engine::Transform& t, float v);
    static void AddLocalScaleX(engine::Transform& t, float v);
    static void AddLocalScaleY(engine::Transform& t, float v);
    static void AddLocalScaleZ(engine::Transform& t, float v);

    // With includeInactive every child, otherwise the children whose own active flag is set.
    static int GetChildCount(const engine::Transform& trans, bool includeInactive);

    // Breadth-first below parent (level by level, children in order; parent never matches).
    static engine::Transform* FindDeepChildBFS(const engine::Transform& parent, const std::string& childName,
                                               EStringMatchType matchType = EStringMatchType::Exactly);
    // Depth-first: each child in order, then that child's subtree.
    static engine::Transform* FindDeepChildDFS(const engine::Transform& parent, const std::string& childName,
                                               EStringMatchType matchType = EStringMatchType::Exactly);

    // From the last child to the first, destroys each child's object except those whose name
    // matches exceptChildName (when not empty) or that carry a component of type ExceptT (when not
    // void). Destruction is deferred to the end of the frame; in a stored template it is immediate.
    template <class ExceptT = void>
    static void DestroyAllChildren(engine::Transform& t, const std::string& exceptChildName = "",
                                   EStringMatchType matchType = EStringMatchType::Exactly) {
        DestroyChildrenExcept(t, exceptChildName, matchType, [](const engine::GameObject& g) {
            if constexpr (std::is_void_v<ExceptT>) {
                (void)g;
                return false;
            } else {
                return g.GetComponent<ExceptT>() != nullptr;
            }
        });
    }

private:
    static void DestroyChildrenExcept(engine::Transform& t, const std::string& exceptChildName, EStringMatchType matchType,
                                      const std::function<bool(const engine::GameObject&)>& keepByType);
};

}  // namespace Framework
