#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Image.h"

namespace ql {

/// Pictures that screens load by resource path ("Items/Icons/7", "Skills/Icons/3"): the content
/// layer registers art for exact paths and resolvers for folders, and every screen asks here.
/// A path with no art gets a visible placeholder (a magenta card with a question mark), and the
/// first miss of each path writes one warning line, so a missing picture shows and never crashes.
class ArtRegistry {
public:
    /// Art for the rest of a path under a folder ("7" under "Items/Icons/"); empty when it has none.
    using Resolver = std::function<Image::Paint(std::string_view rest)>;

    /// Art for one exact path (replaces an earlier one).
    static void Add(std::string path, Image::Paint art);
    /// A resolver for every path starting with `folder` (which ends with '/'). Exact paths win
    /// over folders; of two folders the longer one wins.
    static void AddFolder(std::string folder, Resolver resolver);
    /// The art of `path`, or the placeholder (and one log line per path) when there is none.
    static Image::Paint Find(std::string_view path);
    /// Whether `path` has art of its own (no placeholder, no log line).
    static bool Has(std::string_view path);
    /// The art shown for a path that has none.
    static Image::Paint Placeholder();
    /// Forgets all art and the paths already reported missing.
    static void Clear();
};

}  // namespace ql
