/*
 * Turns five record types into JSON text and back, using a table of named member pointers for each
 * type. ToJson picks the table by dynamic type and writes a class name, then each field as a
 * number, a quoted string or base64 text. FromJson looks up the class name and fills a new record
 * from whichever listed keys are present, throwing on a wrong type or an unknown class. Users are
 * handled separately: the text carries the password form, and reading takes a clear password that
 * is then hashed.
 */
#include "RecordJson.h"

#include "data/ClassTable.h"
#include "data/Grade.h"
#include "data/Missed.h"
#include "data/PasswordHash.h"
#include "data/User.h"
#include "data/Vocabulary.h"
#include "data/Word.h"

#include <QJsonValue>

#include <array>
#include <stdexcept>
#include <variant>

namespace {

// Each entry pairs a JSON key with a member pointer of one of three types; std::visit later picks
// the matching overload for writing or reading.
template <class T>
struct Field
{
    const char* name;
    std::variant<qint32 T::*, QString T::*, QByteArray T::*> member;
};

// The order of the entries is the order in which keys are written.
const std::array<Field<CWord>, 5> wordFields{{
    {"m_nIndex", &CWord::m_nIndex},
    {"m_strCreator", &CWord::m_strCreator},
    {"m_strWord", &CWord::m_strWord},
    {"m_nSoundKind", &CWord::m_nSoundKind},
    {"m_sound", &CWord::m_sound},
}};
const std::array<Field<CGrade>, 4> gradeFields{{
    {"m_nCorrect", &CGrade::m_nCorrect},
    {"m_nWords", &CGrade::m_nWords},
    {"m_strDate", &CGrade::m_strDate},
    {"m_strListName", &CGrade::m_strListName},
}};
const std::array<Field<CMissed>, 4> missedFields{{
    {"m_strListName", &CMissed::m_strListName},
    {"m_strDate", &CMissed::m_strDate},
    {"m_strWord", &CMissed::m_strWord},
    {"m_strMisspelling", &CMissed::m_strMisspelling},
}};
const std::array<Field<CVocabulary>, 4> vocabularyFields{{
    {"m_strListName", &CVocabulary::m_strListName},
    {"m_strDate", &CVocabulary::m_strDate},
    {"m_strWord", &CVocabulary::m_strWord},
    {"m_strExtra", &CVocabulary::m_strExtra},
}};
const std::array<Field<CUser>, 1> userFields{{{"m_strName", &CUser::m_strName}}};

struct ValueToJson
{
    QString operator()(qint32 value) const { return QString::number(value); }
    QString operator()(const QString& text) const { return CRecordJson::Quote(text); }
    // Bytes become base64 so they fit in a JSON string; the QByteArray overload of SetFromJson
    // reverses this.
    QString operator()(const QByteArray& bytes) const { return CRecordJson::Quote(QString::fromLatin1(bytes.toBase64())); }
};

template <class T, std::size_t N>
QString FieldsToJson(const T& record, const std::array<Field<T>, N>& fields)
{
    // The class key comes first, and the closing brace is left to the caller so that ToJson can
    // add a key for users.
    QString json = QStringLiteral("{\"class\": ") + CRecordJson::Quote(QLatin1String(T::s_class.m_lpszClassName));
    for (const Field<T>& field : fields) {
        const QString value = std::visit([&](auto member) { return ValueToJson{}(record.*member); }, field.member);
        json += QStringLiteral(", ") + CRecordJson::Quote(QLatin1String(field.name)) + QStringLiteral(": ") + value;
    }
    return json;
}

[[noreturn]] void WrongType(const char* name)
{
    throw std::invalid_argument(std::string("field ") + name + " has the wrong type");
}

void SetFromJson(qint32& target, const QJsonValue& value, const char* name)
{
    if (!value.isDouble())
        WrongType(name);
    target = value.toInt();
}

void SetFromJson(QString& target, const QJsonValue& value, const char* name)
{
    if (!value.isString())
        WrongType(name);
    target = value.toString();
}

void SetFromJson(QByteArray& target, const QJsonValue& value, const char* name)
{
    if (!value.isString())
        WrongType(name);
    // With AbortOnBase64DecodingErrors, invalid base64 makes the result false, which is reported
    // as a wrong type.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        WrongType(name);
    target = *decoded;
}

template <class T, std::size_t N>
std::unique_ptr<T> FieldsFromJson(const QJsonObject& object, const std::array<Field<T>, N>& fields)
{
    auto pRecord = std::make_unique<T>();
    for (const Field<T>& field : fields) {
        // A missing key leaves the member as the default constructor set it, so partial objects
        // are accepted.
        const QJsonValue value = object.value(QLatin1String(field.name));
        if (!value.isUndefined())
            std::visit([&](auto member) { SetFromJson((*pRecord).*member, value, field.name); }, field.member);
    }
    return pRecord;
}

std::unique_ptr<CUser> UserFromJson(const QJsonObject& object)
{
    std::unique_ptr<CUser> pUser = FieldsFromJson(object, userFields);
    QString password;
    const QJsonValue clear = object.value(QLatin1String("password"));
    if (!clear.isUndefined())
        SetFromJson(password, clear, "password");
    // A missing password key leaves the string empty, and that is hashed too, so a user read here
    // always gets a hashed password.
    pUser->m_strPassword = CPasswordHash::HashPassword(password);
    return pUser;
}

}  // namespace

QString CRecordJson::Quote(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\')
            quoted += QLatin1Char('\\') + c;
        else if (u < 0x20 || u == 0x7F || c.isSurrogate())
            quoted += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString CRecordJson::ToJson(const CObject& record)
{
    if (const auto* pWord = dynamic_cast<const CWord*>(&record))
        return FieldsToJson(*pWord, wordFields) + QLatin1Char('}');
    if (const auto* pGrade = dynamic_cast<const CGrade*>(&record))
        return FieldsToJson(*pGrade, gradeFields) + QLatin1Char('}');
    if (const auto* pMissed = dynamic_cast<const CMissed*>(&record))
        return FieldsToJson(*pMissed, missedFields) + QLatin1Char('}');
    if (const auto* pVocabulary = dynamic_cast<const CVocabulary*>(&record))
        return FieldsToJson(*pVocabulary, vocabularyFields) + QLatin1Char('}');
    // A record of none of the four types above is cast by reference, so any type other than CUser
    // throws std::bad_cast.
    const auto& user = dynamic_cast<const CUser&>(record);
    // Only the oneWay form is written as "one-way"; every other value is written as "earlier".
    const char* form = user.m_nPasswordForm == CUser::oneWay ? "one-way" : "earlier";
    return FieldsToJson(user, userFields) + QStringLiteral(", \"passwordForm\": \"%1\"}").arg(QLatin1String(form));
}

std::unique_ptr<CObject> CRecordJson::FromJson(const QJsonObject& object)
{
    // The class found is compared by pointer against each type's s_class, so only those five types
    // are read.
    const QByteArray className = object.value(QLatin1String("class")).toString().toLatin1();
    const CRuntimeClass* pClass = CClassTable::Find(className);
    if (pClass == &CWord::s_class)
        return FieldsFromJson(object, wordFields);
    if (pClass == &CGrade::s_class)
        return FieldsFromJson(object, gradeFields);
    if (pClass == &CMissed::s_class)
        return FieldsFromJson(object, missedFields);
    if (pClass == &CVocabulary::s_class)
        return FieldsFromJson(object, vocabularyFields);
    if (pClass == &CUser::s_class)
        return UserFromJson(object);
    throw std::invalid_argument("unknown record class \"" + className.toStdString() + "\"");
}
