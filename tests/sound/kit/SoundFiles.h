#pragma once

#include <QString>

// Sound files for the tests: tones in WMA/ASF, spoken words, and what a file holds when decoded.
class CSoundFiles
{
public:
    struct Analysis
    {
        bool bDecoded = false;
        double dSeconds = 0;
        double dPeak = 0;  // fraction of full scale
        int nRate = 0;
        int nChannels = 0;
    };

    // A 440 Hz tone at half scale, written by the given encoding chain (WMA v2 in ASF by default).
    static bool MakeTone(const QString& strPath, double dSeconds, const char* writer = "avenc_wmav2 ! avmux_asf",
                         int nRate = 22050, int nChannels = 2);
    // The text spoken by espeak-ng, as a WAV file.
    static bool MakeSpeech(const QString& strPath, const QString& strText);
    static Analysis Analyse(const QString& strPath);
    // The caps of the file's first stream as stored, before decoding.
    static QString StoredFormat(const QString& strPath);
    static QByteArray Bytes(const QString& strPath);
};
