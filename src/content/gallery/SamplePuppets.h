#pragma once
#include <memory>

namespace ql {
class PuppetData;
}

/// Sample puppets that exercise the puppet runtime in the gallery and the benchmarks: a knight
/// with sword and shield, a slime and a bat, each with several clips and events.
namespace SamplePuppets {

std::shared_ptr<const ql::PuppetData> Knight();
std::shared_ptr<const ql::PuppetData> Slime();
std::shared_ptr<const ql::PuppetData> Bat();
/// Registers the three in the puppet library ("SampleKnight", "SampleSlime", "SampleBat").
void Register();

}  // namespace SamplePuppets
