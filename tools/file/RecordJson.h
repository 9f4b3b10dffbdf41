#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

class CObject;

// A stored record as JSON: every stored field under its member name, in stored order, after
// "class". A user shows its name and the form of its password, never the password field.
class CRecordJson
{
public:
    // One JSON object, written by hand to keep the fields in their stored order.
    static QString ToJson(const CObject& record);
    // Makes a record from a JSON object; a user's "password" in clear is hashed on the way in.
    // Throws std::invalid_argument for an unknown class or a field of the wrong type.
    static std::unique_ptr<CObject> FromJson(const QJsonObject& object);
    // A JSON string literal of any text (code units of surrogates escaped, so nothing is lost).
    static QString Quote(const QString& text);
};
