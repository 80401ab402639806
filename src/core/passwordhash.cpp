/*
 * Makes and checks Argon2id password strings with libsodium. hash writes the salt and cost into
 * its result, so matches needs only that string and the typed text; both initialise the library
 * first.
 */
#include "core/passwordhash.h"

#include <sodium.h>
#include <stdexcept>

namespace passwordhash {

namespace {
bool g_fast = false;

void initSodium()
{
    // Runs once, even with several threads. sodium_init returns 1 when already initialised, so
    // only a negative result fails, and then every later call throws too.
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

QString hash(const QString& plain)
{
    initSodium();
    const QByteArray utf8 = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                              g_fast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              g_fast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

void useFastHashing() { g_fast = true; }

bool isHashed(const QString& stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

bool matches(const QString& stored, const QString& typed)
{
    if (!isHashed(stored))
        return stored == typed;
    initSodium();
    const QByteArray s = stored.toLatin1();
    // UTF-8 as in hash: other bytes for the same letters would not verify.
    const QByteArray t = typed.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), t.constData(),
                                    static_cast<unsigned long long>(t.size())) == 0;
}

} // namespace passwordhash
