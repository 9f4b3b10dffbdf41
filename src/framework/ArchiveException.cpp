/*
 * Maps the stored cause to one translated sentence and fills its %1 with the file path, or with
 * the unnamed-file text when the path is empty.
 */
#include "framework/ArchiveException.h"

#include <QCoreApplication>

CArchiveException::CArchiveException(Cause cause, const QString& path) : m_cause(cause), m_strFileName(path)
{
}

QString CArchiveException::GetErrorMessage() const
{
    // QT_TRANSLATE_NOOP only marks each literal for extraction. The lookup happens in the return
    // statement under the same context, so the texts must stay plain literals here.
    const char* text = nullptr;
    switch (m_cause) {
    case readOnly: text = QT_TRANSLATE_NOOP("CArchiveException", "Attempted to write to the reading %1."); break;
    case endOfFile: text = QT_TRANSLATE_NOOP("CArchiveException", "Attempted to access %1 past its end."); break;
    case writeOnly: text = QT_TRANSLATE_NOOP("CArchiveException", "Attempted to read from the writing %1."); break;
    case badIndex: text = QT_TRANSLATE_NOOP("CArchiveException", "%1 has a bad format."); break;
    case badClass: text = QT_TRANSLATE_NOOP("CArchiveException", "%1 contained an unexpected object."); break;
    case badSchema: text = QT_TRANSLATE_NOOP("CArchiveException", "%1 contains an incorrect schema."); break;
    // none and genericException share the generic text, so every listed cause leaves a text to
    // translate.
    case none:
    case genericException:
        text = QT_TRANSLATE_NOOP("CArchiveException", "An unknown error occurred while accessing %1.");
        break;
    }
    return QCoreApplication::translate("CArchiveException", text).arg(DisplayPath(m_strFileName));
}
