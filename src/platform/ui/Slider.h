#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace ql {

class GameObject;
class Image;

/// A horizontal slider over its object's rectangle (the object's Graphic takes the pointer): a
/// press or a drag puts the value where the pointer is along the track; while the slider has
/// the keyboard (it was pressed last, or Select()ed) Left and Right move it by `keyStep` of the
/// range, Home and End to its ends. `fill`'s image fills horizontally up to the value and
/// `handle` is placed at it. Every change of the value calls the listeners with the new value;
/// setting the value it already has calls nothing.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    /// What Left and Right move, as a share of the range.
    float keyStep = 0.1f;
    /// Pixels at each end of the track that the handle's centre does not enter.
    float trackInset = 0.f;
    /// Optional visuals.
    Image* fill = nullptr;
    GameObject* handle = nullptr;

    float value() const { return value_; }
    /// 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    /// Sets the value (clamped to the range, rounded when wholeNumbers) and tells the listeners
    /// when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t) { SetValue(minValue + t * (maxValue - minValue)); }

    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    /// A listener calling an operation of `target` by name, with the value as its argument.
    void AddOperation(Component& target, std::string operation);

    /// Gives this slider the keyboard.
    void Select();
    /// The slider that has the keyboard; nullptr when none.
    static Slider* Selected();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;

private:
    void FromPointer(Vec2 position);
    float Clamp(float v) const;
    void Refresh();
    float value_ = 0.f;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace ql
