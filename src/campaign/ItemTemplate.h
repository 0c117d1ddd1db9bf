#pragma once
#include <string>

/// One pickup template the drop spawners may use (a scene value of ListItemControll and
/// DropItemControll): the template's name and the item id its ItemControl carries, so a spawner
/// can pick a template by id without building it first. The two must agree; the content tests
/// spawn every registered pickup and compare.
class ItemTemplate {
public:
    std::string Content;
    int IdItem = 0;
};
