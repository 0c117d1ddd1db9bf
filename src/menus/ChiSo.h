#pragma once

namespace ql {
class Image;
class Text;
}  // namespace ql

/// One stat line of the item detail: its icon and its text.
struct ChiSo {
    ql::Image* Icon = nullptr;
    ql::Text* Text = nullptr;
};
