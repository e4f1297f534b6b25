// The names phones give themselves: what is allowed, when two are the same,
// and the number that tells a second one apart.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace hall {

inline constexpr int kLongestName = 20;

// `raw` without outer spaces, when it is 1..20 characters the game's fonts
// draw (the Windows Cyrillic code page, no control or invisible characters).
std::optional<QString> acceptableName(const QString& raw);
// What two names are compared by: the name without outer spaces, upper-cased,
// then reduced to ICU's confusable skeleton (UTS #39), so that names that only
// look alike are the same name: «Mаша» with a Latin M is «Маша», «Bepa» is
// «Вера». Upper case first, since the skeleton keeps case: «маша» is «МАША».
// Should ICU fail, the upper-cased name.
QString nameKey(const QString& name);
// `name`, or the first of "name 2", "name 3"... whose key `taken` says is free.
QString freeName(const QString& name, const std::function<bool(const QString& key)>& taken);

} // namespace hall
