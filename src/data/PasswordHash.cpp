/*
 * Turns a password into a salted PBKDF2-HMAC-SHA-256 text and checks typed passwords against it.
 * HashPassword draws a fresh salt, runs Derive and joins the four parts with '$'; Matches splits a
 * stored text, checks each part, derives again with the stored salt and count and compares the
 * hashes. Both throw std::runtime_error when OpenSSL fails.
 */
#include "data/PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

const QLatin1String scheme("pbkdf2-sha256");
constexpr int saltLength = 16;
constexpr int hashLength = 32;
// A stored text is outside input: an absurd count must not hang the log-in.
constexpr int maxIterations = 10000000;

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    // OpenSSL fills exactly hashLength bytes, so the array needs no initial value.
    QByteArray hash(hashLength, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), hashLength, reinterpret_cast<unsigned char*>(hash.data()));
    if (ok != 1)
        throw std::runtime_error("PBKDF2 failed");
    return hash;
}

}  // namespace

QString CPasswordHash::HashPassword(const QString& password, int iterations)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    // RAND_bytes returns 1 only on success; otherwise no hash is made at all.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), saltLength) != 1)
        throw std::runtime_error("no random bytes for a password salt");
    const QByteArray hash = Derive(password, salt, iterations);
    // Example: 600000 iterations give "pbkdf2-sha256$600000$" followed by 24 base64 characters of
    // salt, '$', and 44 of hash.
    return QStringList{scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(QLatin1Char('$'));
}

bool CPasswordHash::Matches(const QString& stored, const QString& typed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Any part out of range rejects the text before the costly derivation runs.
    if (!ok || iterations < 1 || iterations > maxIterations || salt.isEmpty() || expected.size() != hashLength)
        return false;
    const QByteArray actual = Derive(typed, salt, iterations);
    // CRYPTO_memcmp takes the same time however many leading bytes agree.
    return CRYPTO_memcmp(actual.constData(), expected.constData(), hashLength) == 0;
}
