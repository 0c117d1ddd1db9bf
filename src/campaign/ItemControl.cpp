/*
 * Takes a pickup from drop to payout. Awake copies the item record, moves the pickup aside and
 * schedules StartHoming, which opens the gate that lets Update fly it toward the hero. The payout
 * hangs on the trigger contact alone, so a hero who touches a pickup still at rest collects it
 * too. Once picked_ is set, both the flight and further contacts stop.
 */
#include "campaign/ItemControl.h"

#include <cmath>
#include <exception>

#include "data/holders/item.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

/// Where the pickup lands beside the monster, and how much nearer the camera it is drawn.
constexpr float kScatter = 2.f;
constexpr float kNearer = -3.f;
constexpr float kRestMin = 2.f, kRestMax = 3.f;
constexpr float kSpeedMin = 9.f, kSpeedMax = 12.f;
constexpr float kHomingMass = 0.01f;
constexpr float kHomingGravity = 0.1f;
const ql::Vec2 kFootOffset{0.f, -0.3f};

}  // namespace

// An Uplevel of 0 gives factor 1, the plain record values; Uplevel 2 with UpAbility 0.5 gives 2 ×
// 0.5 + 1 = 2.
float ItemControl::Factor(const ItemDb& item) { return static_cast<float>(item.Uplevel) * item.UpAbility + 1.f; }

void ItemControl::Grant(mainController& hero, const ItemDb* item) {
    hero.GetCoin(1);
    if (!item) return;
    const float k = Factor(*item);
    // The fraction is cut after multiplying and is not carried over to the next pickup: factor 1.5
    // on an increase of 3 is 4.5 and adds 4.
    hero.myMC.AMDefault += static_cast<int>(std::trunc(k * item->AMIncrease));
    hero.myMC.MRDefault += static_cast<int>(std::trunc(k * item->MRIncrease));
    hero.damgeAttack += static_cast<int>(std::trunc(k * static_cast<float>(item->DameAtk)));
    hero.Crist += k * item->CristUp;
    hero.Vamp += k * item->Vamp;
}

void ItemControl::Awake() {
    TakeRecord();
    for (auto* circle : gameObject().GetComponentsInChildren<ql::CircleCollider2D>(true)) circle->SetTrigger(true);
    if (auto* edge = gameObject().GetComponent<ql::EdgeCollider2D>()) edge->SetOffset(kFootOffset);
    body_ = gameObject().GetComponent<ql::Rigidbody2D>();
    if (body_) {
        body_->SetBodyType(ql::BodyType::Dynamic);
        body_->SetConstraints(ql::BodyConstraints::FreezeRotation);
    }
    transform().Translate({ql::Random::Range(-kScatter, kScatter), 0.f});
    transform().SetZ(transform().z() + kNearer);
    main = engine().FindWithTag("Player");
    rest_ = ql::Random::Range(kRestMin, kRestMax);
    // Scheduled by name, so the string has to match the entry in Operations.
    Invoke("StartHoming", rest_);
}

void ItemControl::TakeRecord() {
    ql::GameObject* database = engine().Find("database");
    ::item* holder = database ? database->GetComponent<::item>() : nullptr;
    if (!holder) {
        ql::Log::Warning("ItemControl: no \"database\" object with an item holder; pickup " + std::to_string(IdItem) +
                         " gives gold only");
        return;
    }
    if (!holder->started()) {
        // A pickup made before the holder's own start (same frame as the scene) reads the
        // record itself, so its bonuses are not lost.
        try {
            holder->Load();
        } catch (const std::exception& e) {
            ql::Log::Warning(std::string("ItemControl: the items cannot be read: ") + e.what());
        }
    }
    // Also runs after a failed load, over whatever the list holds then. The first entry with the
    // id wins; with no match, item stays empty and Grant later receives null.
    for (const ItemDb& i : holder->Player.ItemDbList)
        if (i.IdItem == IdItem) {
            item = i;
            return;
        }
    ql::Log::Warning("ItemControl: item " + std::to_string(IdItem) + " is not in the items; the pickup gives gold only");
}

void ItemControl::StartHoming() {
    update = true;
    if (body_) {
        body_->SetMass(kHomingMass);
        body_->SetGravityScale(kHomingGravity);
    }
    speed = ql::Random::Range(kSpeedMin, kSpeedMax);
}

ql::GameObject* ItemControl::Hero() {
    // The bow and gun heroes replace themselves after their entrance show; a pickup that saw the
    // first copy follows the one that is there now.
    if (!main.alive()) main = engine().FindWithTag("Player");
    // With no hero alive Update skips the frame and looks again on the next one, so the pickup
    // waits where it is.
    return main.alive() ? main.get() : nullptr;
}

void ItemControl::Update() {
    if (!update || picked_) return;
    ql::GameObject* hero = Hero();
    if (!hero) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: at speed 10 a frame
    // of 0.02 s moves 0.2 units.
    f = speed * ql::Time::deltaTime();
    const ql::Vec2 from = transform().position();
    const ql::Vec2 to = hero->transform().position();
    const float fromZ = transform().z(), toZ = hero->transform().z();
    const float dx = to.x - from.x, dy = to.y - from.y, dz = toZ - fromZ;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A remaining distance within this frame's step snaps to the hero instead of overshooting, and
    // the division below never sees zero. Arriving pays nothing by itself; that still waits for
    // the contact.
    if (distance <= f || distance <= 0.f) {
        transform().SetPosition(to);
        transform().SetZ(toZ);
        return;
    }
    // Depth counts as part of the way, so the flight across the screen is slower while the depths
    // differ. With dx 3, dy 0 and dz 4 the distance is 5; a step of 1 gives t = 0.2 and moves 0.6
    // across and 0.8 in depth.
    const float t = f / distance;
    transform().SetPosition({from.x + dx * t, from.y + dy * t});
    transform().SetZ(fromZ + dz * t);
}

void ItemControl::OnTriggerEnter2D(const ql::Contact2D& c) {
    // Removal waits for the end of the frame; a second contact in the same step must not pay
    // the pickup twice.
    if (picked_ || !c.otherObject) return;
    const int heroLayer = ql::Layers::NameToLayer("Player");
    if (heroLayer < 0 || c.otherLayer != heroLayer) return;
    auto* hero = c.otherObject->GetComponent<mainController>();
    if (!hero || hero->destroyed()) return;
    picked_ = true;
    Grant(*hero, item ? &*item : nullptr);
    engine().Destroy(gameObject());
}

const ql::OperationTable* ItemControl::Operations() const {
    // Built on the first call and then shared by all pickups.
    static const auto table = ql::OperationTable::Of<ItemControl>({{"StartHoming", &ItemControl::StartHoming}});
    return &table;
}
