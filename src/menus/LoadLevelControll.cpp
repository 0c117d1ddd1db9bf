/*
 * Turns the loaded campaign levels into buttons. Start finds the holder, loads it and spawns the
 * buttons in one pass; a missing holder or container, or a failed load, is logged and leaves the
 * list empty.
 */
#include "menus/LoadLevelControll.h"

#include <exception>

#include "data/holders/camping.h"
#include "menus/chooseLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

void LoadLevelControll::Start() {
    ql::GameObject* database = engine().Find("database");
    Campaing = database ? database->GetComponent<camping>() : nullptr;
    if (!Campaing || !ViewContent) {
        ql::Log::Error("level list: no \"database\" with the campaign levels, or no list to fill");
        return;
    }
    try {
        Campaing->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("level list: cannot load the campaign levels: ") + e.what());
        return;
    }
    int n = 0;
    for (const CampaingDb& level : Campaing->Player.CampaingDbList) {
        // Counted up before use, so the first level is number 1.
        ++n;
        ql::GameObject* copy = engine().Spawn(Button, {0, 0}, 0.f, ViewContent);
        // A failed spawn ends the list here; buttons already made stay.
        if (!copy) return;
        copy->SetName(std::to_string(n));
        if (auto* choose = copy->GetComponent<chooseLevel>()) {
            choose->Level = n;
            choose->Energy = level.EnergyPay;
        }
        const auto texts = copy->GetComponentsInChildren<ql::Text>(true);
        // The size checks let a template carry fewer than two texts.
        if (texts.size() > 0) texts[0]->text = level.NameCampaing.str();
        if (texts.size() > 1) texts[1]->text = std::to_string(level.EnergyPay) + " Energy";
    }
}
