/*
 * Spawns heroes, monsters and an effect from their templates and looks up the clip names on their
 * sound components in the audio bank, so a misspelt or unregistered name fails here. Names are
 * also compared between hero kinds to show that their sounds differ; the waveforms themselves are
 * not examined. The last test works on a bare audio source and uses its static hook to see which
 * starts are reported.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "content/monsters/MonsterKinds.h"
#include "enemies/soundEnemyControll.h"
#include "hero/soundMainController.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneRegistry.h"

// Every sound the templates name is in the synthesized bank, and the hero kinds sound like
// their weapons.
class SoundContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
    // Flattens the clip names of a hero into one list of copies. A clip field added to the
    // component is checked against the bank only once it is listed here too.
    static std::vector<std::string> HeroClips(const soundMainController& s) {
        const SoundATKs& m = s.mySound;
        return {m.soundATKAir.StepA,   m.soundATKAir.StepB,   m.soundATKAir.StepC,   m.soundATKAir.StepD,
                m.soundATKGround.StepA, m.soundATKGround.StepB, m.soundATKGround.StepC, m.soundATKGround.StepD,
                m.soundSkill.Skill1,   m.soundSkill.Skill2,   m.soundSkill.Skill3,   m.soundSkill.Skill4,
                m.soundDDeath,         m.soundDGetHit,        m.soundDJump,          m.soundStart,
                m.soundDRun,           s.AudioEffectNoHeroDao, s.AudioMuaTenCung};
    }
    // Kinds run from 1 to 5 and match the template names Hero1 to Hero5. The component belongs to
    // the spawned hero, so the reference holds only as long as that object lives.
    soundMainController& HeroSounds(int kind) {
        ql::GameObject* hero = engine->Spawn("Hero" + std::to_string(kind), {0.f, 0.f});
        EXPECT_NE(hero, nullptr);
        return *hero->GetComponent<soundMainController>();
    }
};

TEST_F(SoundContentTest, EverySoundATemplateNamesIsInTheBank) {
    for (int kind = 1; kind <= 5; ++kind)
        for (const std::string& clip : HeroClips(HeroSounds(kind))) EXPECT_TRUE(ql::AudioBank::Has(clip)) << "hero " << kind << ": \"" << clip << "\"";
    for (const MonsterKind& m : MonsterKinds()) {
        ql::GameObject* monster = engine->Spawn(MonsterTemplateName(m.id), {0.f, 0.f});
        ASSERT_NE(monster, nullptr) << m.id;
        // The search takes in the children, so the sound component need not sit on the monster's
        // root object.
        const auto* s = monster->GetComponentInChildren<soundEnemyControll>(true);
        ASSERT_NE(s, nullptr) << m.id;
        for (const std::string& clip : {s->soundATK1, s->soundDeath, s->soundGetHit, s->soundStart})
            EXPECT_TRUE(ql::AudioBank::Has(clip)) << "monster " << m.id << ": \"" << clip << "\"";
    }
    // Effects that carry their own source, and the sounds heroes play by name.
    for (const char* effect : {"ThunderBolt"}) {
        ql::GameObject* go = engine->Spawn(effect, {0.f, 0.f});
        ASSERT_NE(go, nullptr) << effect;
        for (const auto* src : go->GetComponentsInChildren<ql::AudioSource>(true))
            EXPECT_TRUE(src->clip) << effect << " has a source without a clip";
    }
    // Heroes play this one by name and no field holds it, so the loops above cannot come across
    // it.
    EXPECT_TRUE(ql::AudioBank::Has("Sounds/Player/War/Pickup"));
}

TEST_F(SoundContentTest, HeroKindsSoundLikeTheirWeapons) {
    // The null at index 0 makes the index equal to the kind; the loops below start at 1 and do not
    // touch it.
    std::vector<soundMainController*> kinds{nullptr};
    for (int kind = 1; kind <= 5; ++kind) kinds.push_back(&HeroSounds(kind));
    // Blade, bow, gun and spell each have their own attack step.
    std::set<std::string> steps;
    // A set drops duplicates, so its size reaches 4 only if the four names all differ. Kind 3 is
    // left out and compared with kind 1 by its last step instead.
    for (int kind : {1, 2, 4, 5}) steps.insert(kinds[kind]->mySound.soundATKGround.StepA);
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_NE(kinds[3]->mySound.soundATKGround.StepD, kinds[1]->mySound.soundATKGround.StepD) << "the shield's blow";
    // The two skills of a kind differ, and the shield's are not the sword's.
    for (int kind = 1; kind <= 5; ++kind) EXPECT_NE(kinds[kind]->mySound.soundSkill.Skill1, kinds[kind]->mySound.soundSkill.Skill2) << kind;
    EXPECT_NE(kinds[3]->mySound.soundSkill.Skill2, kinds[1]->mySound.soundSkill.Skill2);
}

TEST_F(SoundContentTest, EverySourceReportsTheClipItStarts) {
    std::vector<std::string> heard;
    // The name arrives as a view, so it is copied into a string that can be compared after the
    // call.
    ql::AudioSource::onPlay = [&heard](std::string_view name) { heard.emplace_back(name); };
    {
        // A tenth of a second of silence: at a rate of 44100 the buffer gets 4410 zeros. The clip
        // only has to exist, not to be heard.
        ql::AudioBank::Register("Sounds/traceA", 0.1f, [](std::vector<float>& out, int rate) { out.assign(static_cast<size_t>(rate / 10), 0.f); });
        ql::GameObject& go = engine->CreateObject("Speaker");
        auto& src = go.AddComponent<ql::AudioSource>();
        src.PlayOneShot("Sounds/traceA");
        src.PlayOneShot("Sounds/noSuchSound");  // nothing plays, nothing is reported
        // Setting the clip reports nothing; the second entry in the list comes from the Play that
        // follows.
        ASSERT_TRUE(src.SetClip("Sounds/traceA"));
        src.Play();
    }
    // The hook is shared by the sources and refers to a local vector, so it must not stay set once
    // that vector is gone.
    ql::AudioSource::onPlay = nullptr;
    EXPECT_EQ(heard, (std::vector<std::string>{"Sounds/traceA", "Sounds/traceA"}));
}
