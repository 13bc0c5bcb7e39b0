/*
 * Turns an errno value into a French sentence by searching a fixed table from the top, with the C
 * library's strerror as the fallback. The number comes in as a parameter and errno itself is not
 * read here, so a caller can save it before later calls overwrite it.
 */
#include "errno_text.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

struct ErrorText {
    int m_number;
    std::string_view m_text;
};

// The array's size is deduced, so a new entry needs no count changed. Order matters only if two
// entries share a number, when the first wins; two numbers may share a text, as ENXIO and ENODEV
// do.
constexpr std::array kErrorTexts{
    ErrorText{EACCES, "Permission refusée"},
    ErrorText{EPERM, "Opération non permise"},
    ErrorText{EROFS, "Système de fichiers en lecture seule"},
    ErrorText{ENOENT, "Fichier ou dossier introuvable"},
    ErrorText{ENOTDIR, "Un élément du chemin n'est pas un dossier"},
    ErrorText{EISDIR, "C'est un dossier"},
    ErrorText{ENOSPC, "Plus de place sur le disque"},
    ErrorText{EDQUOT, "Quota de disque dépassé"},
    ErrorText{EFBIG, "Fichier trop gros"},
    ErrorText{ENAMETOOLONG, "Nom de fichier trop long"},
    ErrorText{ELOOP, "Trop de liens symboliques"},
    ErrorText{EEXIST, "Le fichier existe déjà"},
    ErrorText{ETXTBSY, "Fichier occupé"},
    ErrorText{EBUSY, "Périphérique ou ressource occupé"},
    ErrorText{EMFILE, "Trop de fichiers ouverts"},
    ErrorText{ENFILE, "Trop de fichiers ouverts dans le système"},
    ErrorText{EIO, "Erreur d'entrée-sortie"},
    ErrorText{ENXIO, "Périphérique introuvable"},
    ErrorText{ENODEV, "Périphérique introuvable"},
    ErrorText{ENOMEM, "Mémoire insuffisante"},
    ErrorText{EINVAL, "Nom ou argument invalide"},
    ErrorText{EADDRINUSE, "Adresse déjà utilisée"},
    ErrorText{EADDRNOTAVAIL, "Adresse non disponible"},
    ErrorText{ECONNREFUSED, "Connexion refusée"},
    ErrorText{ETIMEDOUT, "Délai d'attente dépassé"},
    ErrorText{EHOSTUNREACH, "Machine inaccessible"},
    ErrorText{ENETUNREACH, "Réseau inaccessible"},
};

} // namespace

std::string FrenchSystemError(int errorNumber)
{
    for (const ErrorText& known : kErrorTexts)
        if (known.m_number == errorNumber)
            return std::string(known.m_text);
    // Copied into the returned string, as strerror's buffer may be reused by a later call.
    return std::strerror(errorNumber);
}
