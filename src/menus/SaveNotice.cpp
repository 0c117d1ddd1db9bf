/*
 * Moves waiting player notices into a message box, one batch at a time.
 */
#include "menus/SaveNotice.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/files/PlayerNotices.h"
#include "platform/ui/Text.h"

void SaveNotice::Awake() {
    if (Panel) Panel->SetActive(false);
}

void SaveNotice::Update() {
    // While the box is open nothing is taken, so later messages stay pending and the text being
    // read is not replaced.
    if (!Panel || Panel->activeSelf() || !ql::PlayerNotices::Pending()) return;
    std::string text;
    // Messages are joined with a blank line between them.
    for (const std::string& line : ql::PlayerNotices::Take()) text += (text.empty() ? "" : "\n\n") + line;
    if (ql::Text* t = Message.get()) t->text = text;
    Panel->SetActive(true);
}

void SaveNotice::PressOk() {
    if (Panel) Panel->SetActive(false);
}

const ql::OperationTable* SaveNotice::Operations() const {
    static const auto table = ql::OperationTable::Of<SaveNotice>({{"PressOk", &SaveNotice::PressOk}});
    return &table;
}
