#pragma once
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

class chooseCharacter;
class mc;
class player;
class skill;
namespace ql {
class Button;
class GameObject;
class Text;
}  // namespace ql

/// The hero choice, scene "ChoseCharacter": pick one of the five kinds, see its preview, demo
/// stats and skills, buy it or try it, name the character and confirm. The confirm fills the
/// first empty character slot.
///
/// Bow, gun and magic must be bought with gems (ConstantBuyHero). Each may be tried once for
/// free, then for 5 gems; every trial costs 5 energy and plays level 1 with all skills open.
class SelectHero : public ql::Behaviour {
public:
    /// The open hero choice, nullptr when none.
    inline static SelectHero* InstanceSelectHero = nullptr;
    /// The longest name the on-screen letters type.
    static constexpr size_t kMaxNameLength = 12;

    // Scene values.
    mc* MCs = nullptr;
    player* Player = nullptr;
    chooseCharacter* choose = nullptr;
    skill* skills = nullptr;
    /// The typed name (the input) and the label that mirrors it.
    ql::Text* InputField = nullptr;
    ql::Text* TextName = nullptr;
    std::array<ql::GameObject*, 5> previews{};  // Dao, Cung, Khien, Sung, Phep
    ql::Text* NameCharacter = nullptr;
    std::array<std::string, 5> ListNameCharacter;
    ql::Text* TenSkill_Text = nullptr;
    ql::Text* ThongTinSkill_Text = nullptr;
    ql::Image* pAttack = nullptr;
    ql::Image* pSkill1 = nullptr;
    ql::Image* pSkill2 = nullptr;
    ql::Image* PSkill3 = nullptr;
    /// The skill-icon sets, by kind (four each: attack, skill 1, skill 2, skill 3).
    std::array<std::array<ql::Image::Paint, 4>, 5> ImageSkill;
    /// The stat bars; their fill is ChiSo / maxAmountThongSo.
    ql::Image* amountATK = nullptr;
    ql::Image* amountDEK = nullptr;
    ql::Image* amountHP = nullptr;
    ql::Image* amountEVA = nullptr;
    ql::Button* btnBuy = nullptr;
    ql::Button* btnTry = nullptr;
    ql::Button* btnNext = nullptr;
    ql::Text* btnBuyText = nullptr;
    ql::Text* btnTryText = nullptr;
    ql::GameObject* Tutorial_01 = nullptr;
    ql::GameObject* Tutorial_01_Che_Name_Random = nullptr;
    ql::GameObject* Tutorial_02 = nullptr;
    ql::GameObject* Tutorial_02_CheNhanVat = nullptr;
    ql::GameObject* Tutorial_03 = nullptr;

    int indexCharacter = -1;
    /// The slot number the confirm fills, 0 when every slot is taken.
    int indexChoose = 0;
    float maxAmountThongSo = 100.f;

    SelectHero() { InstanceSelectHero = this; }
    ~SelectHero() override;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void SelectCharacter(int index);
    void DescriptSkillHero(int indexSkill);
    void ShowBtnBuy_Try(int IDMC);
    void PressBuy();
    void PressTry();
    void ChooseCharacterPlayGame();
    void PressBackInCreateCharacter();
    void PressRandom();
    /// The on-screen letters: 0 to 25 type A to Z (a capital first, small letters after it).
    void PressLetter(int letter);
    void PressErase();
    void ResetLevelUpAfterDeleteHero(int IdMC);

    /// One of the nine names, each as likely.
    static std::string GetStringFromRandom();
    /// The name as typed so far.
    std::string Name() const;
    void SetName(const std::string& name);

    const ql::OperationTable* Operations() const override;

private:
    void ShowTutorialStep(bool first, bool second, bool secondCover, bool third);
    void Refused(int alert);
    void StartTrial(const char* freeTrialKey);
    bool loaded_ = false;
};
