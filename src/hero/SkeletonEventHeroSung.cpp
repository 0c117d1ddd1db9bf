#include "hero/SkeletonEventHeroSung.h"

// Everything is inherited from SkeletonEventHeroCung; the class exists so the gun hero's bridge
// has its own name on the template.
