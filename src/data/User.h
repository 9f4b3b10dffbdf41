#pragma once

#include "data/Serializable.h"

#include <QString>

// One user of the shared user file. Records of the earlier form (schema 0) stored the name and
// the password itself, both scrambled, and only kept names in ASCII; the current form (schema 1)
// stores the name as it is and the password only as a salted one-way hash.
class CUser : public CSerializable<CUser>
{
public:
    enum PasswordForm {
        oneWay,   // m_strPassword is the text of CPasswordHash
        earlier,  // read from an earlier-form file: m_strPassword is the password itself until stored
    };

    static const CRuntimeClass s_class;

    // A password never goes out in clear: writing converts an earlier-form one, in memory too.
    void Serialize(CArchive& ar) override;

    // The earlier form of stored text: every code unit's low byte shifted by a constant.
    static QString ScrambleText(const QString& text);
    static QString UnscrambleText(const QString& stored);

    QString m_strName;
    QString m_strPassword;
    PasswordForm m_nPasswordForm = oneWay;
};
