#pragma once

#include <string>
#include <string_view>

// The peer program reads and writes its texts in the Windows-1252 code page;
// this program holds UTF-8. These convert at the wire's edge.

// Characters that Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
