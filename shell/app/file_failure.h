#pragma once

#include <QString>

#include <string>

// What the player reads when a file cannot be written or read: what failed,
// the file, and the reason in French.
QString FileFailureMessage(const char* what, const QString& path, const std::string& reason);
