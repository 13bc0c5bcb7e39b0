#pragma once

#include <QString>

// Writes every image, icon and sound of the game under `directory`, in the
// images/, icons/ and sounds/ folders the resource file embeds. Returns false,
// having said why on stderr, if a file cannot be written.
[[nodiscard]] bool WriteAllAssets(const QString& directory);

// The application icon sizes, in pixels.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
