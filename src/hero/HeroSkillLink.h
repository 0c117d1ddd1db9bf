#pragma once

/// What the hero controller needs of the skill controller that sits next to it on the hero: the
/// gun hero's flag (its "Attack" releases in the air count only from the "Jump" state). The
/// controller finds it with GetComponent and removes that component when the hero dies. Without
/// one, the hero of kind 4 counts as the gun hero.
class HeroSkillLink {
public:
    virtual ~HeroSkillLink() = default;
    virtual bool IsHeroSung() const = 0;
};
