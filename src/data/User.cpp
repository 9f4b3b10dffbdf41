#include "data/User.h"

#include "data/Archive.h"
#include "data/PasswordHash.h"

namespace {

// One value for every character: files of the earlier form can only be read with it.
constexpr int scrambleConstant = 0x5A;

char16_t ShiftLowByte(char16_t c, int shift)
{
    const auto byte = static_cast<qint8>(static_cast<quint8>((c & 0xFF) + shift));
    return static_cast<char16_t>(static_cast<qint16>(byte));  // sign-extends as the earlier form did
}

QString ShiftText(const QString& text, int shift)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar(ShiftLowByte(text[i].unicode(), shift));
    return result;
}

}  // namespace

const CRuntimeClass CUser::s_class{"CUser", 1, 0, &CUser::CreateObject};

QString CUser::ScrambleText(const QString& text)
{
    return ShiftText(text, scrambleConstant);
}

QString CUser::UnscrambleText(const QString& stored)
{
    return ShiftText(stored, 256 - scrambleConstant);
}

void CUser::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (m_nPasswordForm == earlier) {
            m_strPassword = CPasswordHash::HashPassword(m_strPassword);
            m_nPasswordForm = oneWay;
        }
        ar << m_strName << m_strPassword;
        return;
    }
    ar >> m_strName >> m_strPassword;
    if (ar.GetObjectSchema() == 0) {
        m_strName = UnscrambleText(m_strName);
        m_strPassword = UnscrambleText(m_strPassword);
        if (m_strPassword == QLatin1String(" "))  // how a blank password was first stored
            m_strPassword.clear();
        m_nPasswordForm = earlier;
    } else {
        m_nPasswordForm = oneWay;
    }
}
