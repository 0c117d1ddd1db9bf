#pragma once
#include <vector>

#include "campaign/ItemTemplate.h"

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// The pickups the battlefield drops: templates "Item1".."Item6", one per pickup item of the
/// shipped ItemDbs (1 gold coin, 2 azure shard, 3 ember shard, 4 fury rune, 5 keen rune,
/// 6 blood rune). Each rests on the ground on the layer "Item" (meets only "Ground") and
/// feels the hero through a trigger on the layer "ItemTrigger" (meets only "Player").
namespace ItemContent {

/// Registers the pickup templates and the two pickup layers. Safe to call more than once.
void Register();
/// The pickup templates in id order, for the drop spawners' Items.
std::vector<ItemTemplate> PickupTemplates();
/// The template name of pickup `id` ("Item" + id).
std::string TemplateName(int id);
/// Names the pickup layers and sets which layers they meet; cheap when already set.
void SetUpLayers();

/// The battle scene's drop spawners: the object "ItemControll" with a ListItemControll and a
/// DropItemControll holding every pickup template. Adds an `item` holder to `database` (the
/// scene's object "database") when it has none, since pickups read their records there.
ql::GameObject& BuildItemControll(ql::Engine& engine, ql::GameObject* database);

}  // namespace ItemContent
