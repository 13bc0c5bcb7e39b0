#pragma once

// Which end of a network game's connection this program is: the server
// listens and plays white, the client connects and plays black.
enum class NetworkRole { Server, Client };
