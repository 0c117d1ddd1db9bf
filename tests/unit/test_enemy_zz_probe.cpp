/*
 * Lets the autoplay bot play the "Game" scene and prints the state of the fight as text. After
 * each 60 frames it writes one line with the hero's position and health and the state of the
 * objects tagged "Enemy". It makes no assertions, so its result is the printed log.
 */
#include <cstdio>
#include "EngineFixture.h"
#include "app/AutoplayBot.h"
#include "campaign/CampingControl.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PublicClass.h"
#include "enemies/EnemyControll.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
class EnemyProbe : public EngineTest {};
TEST_F(EnemyProbe, Game) {
    RegisterContent();
    // Changes one field of the loaded record and saves it before the scene loads, leaving the
    // other fields as they were.
    PlayerDb p = DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb"));
    p.MC = 1;
    DataRader::Save(DataRader::RecordName("PlayerDb"), p);
    PublicClass::level = 10;
    engine->LoadScene("Game");
    Frames(2);
    AutoplayBot bot(*engine, 1);
    for (int s = 0; s < 400; ++s) {
        for (int f = 0; f < 60; ++f) { bot.Think(); Frames(1); }
        auto* h = engine->FindWithTag("Player");
        std::printf("t=%d hero x=%.2f y=%.2f hp=%.0f |", s, h ? h->transform().position().x : 0.f, h ? h->transform().position().y : 0.f,
                    h && h->GetComponent<mainController>() ? h->GetComponent<mainController>()->myMC.HpDefault : -1.f);
        for (auto* m : engine->FindGameObjectsWithTag("Enemy")) {
            // An enemy without its controller is still listed, with -1 or 0 in place of the
            // controller's values.
            auto* e = m->GetComponent<EnemyControll>();
            auto* a = m->GetComponent<ql::Animator>();
            std::printf(" %s(%.1f,%.1f %s hp%.0f mv%d hit%d fall%d cnt%d at%d anc%.1f lock%.1f now%.1f spd%.2f)", m->name().c_str(), m->transform().position().x, m->transform().position().y,
                        a->GetCurrentAnimatorStateInfo(0).name.c_str(), e ? e->m_fCurrentHP : -1.f, e ? e->m_bIsAbleToMove : -1,
                        e ? e->m_bGotHit : -1, a->GetBool("isFall"), e ? e->m_nAttackCounter : -1, e ? e->m_bIsAbleToAttack : -1,
                        e ? e->m_fAnchorTimeForNextMove : 0.f, e ? e->m_fAnchorTimeForNextLockAttack : 0.f, (float)ql::Time::time(), a->speed());
        }
        std::printf("\n");
        // Checked after printing, so the round in which the hero disappeared still gets its line.
        if (!h) break;
    }
}
