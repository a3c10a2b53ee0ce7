#include "admin/PasswordHash.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace ombrivel {

namespace {

constexpr auto passes = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto memory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void startSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The password library could not be started.");
}

QByteArray comparable(const QString &password)
{
    return password.trimmed().toUpper().toUtf8();
}

} // namespace

QString hashPassword(const QString &password)
{
    startSodium();
    const QByteArray text = comparable(password);
    std::array<char, crypto_pwhash_STRBYTES> hash = {};
    if (crypto_pwhash_str(hash.data(), text.constData(), text.size(), passes, memory) != 0)
        throw std::runtime_error("There is not enough memory.");
    return QString::fromLatin1(hash.data());
}

bool isPasswordHash(const QString &stored)
{
    startSodium();
    return crypto_pwhash_str_needs_rehash(stored.trimmed().toUtf8().constData(), passes, memory) >= 0;
}

bool passwordMatches(const QString &typed, const QString &stored)
{
    const QByteArray text = comparable(typed);
    if (text.isEmpty())
        return false;
    if (!isPasswordHash(stored))
        return text == comparable(stored);
    const QByteArray hash = stored.trimmed().toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), text.constData(), text.size()) == 0;
}

} // namespace ombrivel
