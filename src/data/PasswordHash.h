#pragma once

#include <QString>

// The one-way form of a password: PBKDF2-HMAC-SHA-256 over its UTF-8 bytes with a random
// 16-byte salt, kept as "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64).
class CPasswordHash
{
public:
    static constexpr int defaultIterations = 600000;

    static QString HashPassword(const QString& password, int iterations = defaultIterations);
    // Hashes the typed text with the stored salt and compares in constant time; a stored text
    // that is not a one-way form never matches.
    static bool Matches(const QString& stored, const QString& typed);
};
