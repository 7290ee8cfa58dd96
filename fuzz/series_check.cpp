// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/series_check.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "graph/graph_model.h"
#include "graph/series_file.h"

namespace zentu {
namespace {

// Gives each encoding the name used in failure texts; "?" covers a value that matches none of the
// five enumerators.
const char* EncodingName(SeriesEncoding encoding) {
    switch (encoding) {
        case SeriesEncoding::Plain:
            return "UTF-8";
        case SeriesEncoding::Utf8Mark:
            return "UTF-8 with mark";
        case SeriesEncoding::Utf16LE:
            return "UTF-16LE";
        case SeriesEncoding::Utf16BE:
            return "UTF-16BE";
        case SeriesEncoding::Windows1254:
            return "Windows-1254";
    }
    return "?";
}

// Reads pairs; a refused text must keep the series, a read one holds finite points only.
std::string ReadPairs(TGraph& graph, std::string_view text, std::string_view separator) {
    // The series before the read, copied so that a refused text can be compared with it point by
    // point.
    const std::vector<PointXY> before = graph.DataXY;
    try {
        graph.GetDataXY(text, separator);
    } catch (const GraphError&) {
        // Equal sizes and equal x and y with ==. The series held before is either empty or was
        // checked as finite by an earlier call, so an unchanged series compares equal.
        const bool kept =
            graph.DataXY.size() == before.size() &&
            std::equal(before.begin(), before.end(), graph.DataXY.begin(),
                       [](const PointXY& a, const PointXY& b) { return a.x == b.x && a.y == b.y; });
        return kept ? "" : "refused pairs changed the series";
    }
    // Covers the points kept from before as well, when the text held no pair and DataXY stayed as
    // it was.
    for (const PointXY& p : graph.DataXY)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a pair read as a point not finite";
    return "";
}

}  // namespace

std::string CheckSeriesInput(std::string_view input) {
    // An empty input has no byte to choose a separator.
    if (input.empty()) return "";
    static constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};  // U+066B
    // The byte modulo 3 picks the separator: '.' is 46, and 46 % 3 = 1 gives ","; ',' is 44, and
    // 44 % 3 = 2 gives the two-byte one.
    const std::string_view separator = kSeparators[static_cast<unsigned char>(input[0]) % 3];
    const QByteArray bytes(input.data() + 1, qsizetype(input.size() - 1));

    // A fresh engine and graph for each input, so no series carries over from an earlier input.
    Engine engine;
    TGraph graph(engine);
    std::string failure =
        ReadPairs(graph, std::string_view(bytes.constData(), std::size_t(bytes.size())), separator);
    if (!failure.empty()) return "raw bytes: " + failure;

    SeriesFileText file;
    try {
        // Only a GraphError counts as a proper refusal; any other exception leaves this function.
        file = DecodeSeriesFile(bytes);
    } catch (const GraphError&) {
        return "";
    }
    if (file.text.contains(QLatin1Char('\r'))) return "a CR left in the decoded text";
    // Saving in the file's own encoding must give back both the same text and the same encoding.
    const SeriesFileText again = DecodeSeriesFile(EncodeSeriesFile(file.text, file.encoding));
    if (again.text != file.text || again.encoding != file.encoding)
        return std::string("saved in its own encoding (") + EncodingName(file.encoding) +
               "), the file reads back differently";
    // In any other encoding only the text must come back; the encoding read back may differ.
    for (SeriesEncoding other :
         {SeriesEncoding::Plain, SeriesEncoding::Utf8Mark, SeriesEncoding::Utf16LE,
          SeriesEncoding::Utf16BE, SeriesEncoding::Windows1254})
        if (DecodeSeriesFile(EncodeSeriesFile(file.text, other)).text != file.text)
            return std::string("saved in ") + EncodingName(other) +
                   ", the text reads back differently";

    // The same graph as the raw read, so DataXY may already hold points, and a refusal here must
    // keep them.
    failure = ReadPairs(graph, file.text.toStdString(), separator);
    return failure.empty() ? "" : "decoded text: " + failure;
}

}  // namespace zentu
