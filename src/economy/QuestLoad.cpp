/*
 * Rebuilds the quest board from the stored quest list and the counters other code keeps. Load
 * reads both records, discards the old rows, then makes a row and refreshes the progress for each
 * quest, and saves the list last so that the copied progress is stored too. If a holder is missing
 * or a record cannot be read, it stops before it touches the rows or the list.
 */
#include "economy/QuestLoad.h"

#include <exception>
#include <string>
#include <vector>

#include "data/PrefKeys.h"
#include "data/holders/player.h"
#include "data/holders/quest.h"
#include "economy/QuestItemControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"

void QuestLoad::Load() {
    if (!Quest || !Player) {
        ql::Log::Error("quests: the board has no quest or profile holder");
        return;
    }
    try {
        Quest->Load();
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("quests: cannot load the records: ") + e.what());
        return;
    }
    if (Content) {
        // The rows are gathered first because destroying them while walking children() could
        // change the list being walked.
        std::vector<ql::GameObject*> old;
        for (const auto& child : Content->children())
            if (!child->destroyed()) old.push_back(child.get());
        for (ql::GameObject* row : old) {
            row->SetActive(false);
            engine().Destroy(*row);
        }
    }
    for (size_t i = 0; i < Quest->Quest.QuestList.size(); ++i) {
        if (Content && QuestItem) QuestItem(*Content).idQuest = static_cast<int>(i);
        // Rows count from 0 but quest ids from 1, so row 0 gets the progress of quest 1.
        SetValueByIdQuest(Quest->Quest, static_cast<int>(i) + 1);
    }
    Quest->Save();
}

void QuestLoad::SetValueByIdQuest(QuestDbs& quests, int IdQuest) const {
    if (IdQuest < 1 || IdQuest > static_cast<int>(quests.QuestList.size())) return;
    // A reference into the list: the assignments below change the very record that Load saves. Ids
    // above 5 keep the progress they had.
    int& current = quests.QuestList[static_cast<size_t>(IdQuest - 1)].CurrentRewarded;
    switch (IdQuest) {
        case 1: current = Player->Player.Score; break;
        case 2:
        case 5: current = ql::PreferenceStore::GetInt(PrefKeys::CountMonsterDie, 0); break;
        case 3: current = ql::PreferenceStore::GetInt(PrefKeys::CountBOSSDie, 0); break;
        case 4: current = ql::PreferenceStore::GetInt(PrefKeys::PlayerDie, 0); break;
        default: break;
    }
}

void QuestLoad::Close_OnClick() { engine().LoadScene("MainMenu"); }

const ql::OperationTable* QuestLoad::Operations() const {
    static const auto table = ql::OperationTable::Of<QuestLoad>({
        {"Load", &QuestLoad::Load},
        {"Close_OnClick", &QuestLoad::Close_OnClick},
    });
    return &table;
}
