/*
 * Keeps one puppet view per element: repeated calls find the existing view and change its puppet,
 * and the id is range-checked before it is converted.
 */
#include "content/ui/HeroModel.h"

#include "content/heroes/HeroKinds.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PuppetView.h"

namespace HeroModel {

ql::PuppetView& Show(ql::GameObject& element, int idmc) {
    ql::PuppetView* view = element.GetComponent<ql::PuppetView>();
    if (!view) view = &element.AddComponent<ql::PuppetView>();
    if (idmc >= 1 && idmc <= HeroKinds::kCount) view->Show(HeroKinds::PuppetName(HeroKinds::FromId(idmc)), "Idle");
    return *view;
}

}  // namespace HeroModel
