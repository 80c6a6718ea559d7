/*
 * Assembles a TMX map as text through chained calls. Tilesets, layers, object groups and raw XML
 * are appended to one body string as they are called, so call order is document order. Map
 * properties are gathered separately, and write wraps both in the map element. Layer data passes
 * through csv or base64, the latter compressing with zlib when the encoding asks for it.
 */
#include "tmxwriter/TmxWriter.h"

#include <zlib.h>

#include <stdexcept>

#include "engine/base/Base64.h"

namespace m3test {
namespace {

// Shared by the map and its objects. An empty list gives an empty string, so no bare properties
// element appears, and an empty type leaves the attribute out, which TMX reads as a string.
std::string propertiesXml(const std::vector<TmxWriter::Property>& properties) {
    if (properties.empty()) return "";
    std::string out = "<properties>";
    for (const auto& p : properties) {
        out += "<property name=\"" + p.name + "\"";
        if (!p.type.empty()) out += " type=\"" + p.type + "\"";
        out += " value=\"" + p.value + "\"/>";
    }
    return out + "</properties>";
}

// Compresses everything in a single call. The window bits choose the wrapper: 15 gives a zlib
// stream, and 31, which is 15 + 16, gives a gzip one with the same window size.
std::vector<unsigned char> deflated(const std::vector<unsigned char>& bytes, bool gzip) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound gives the worst-case size for this stream's settings, so one Z_FINISH call has
    // room to finish without a loop that grows the buffer.
    std::vector<unsigned char> out(deflateBound(&stream, bytes.size()) + 32);
    stream.next_in = const_cast<unsigned char*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes actually produced; the rest would otherwise end
    // up in the encoded data.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

TmxWriter::TmxWriter(int width, int height, int tileWidth, int tileHeight)
    : _width(width), _height(height), _tileWidth(tileWidth), _tileHeight(tileHeight) {}

// Kept out of the body, so it may be called at any point in the chain and still ends up ahead of
// the tilesets and layers.
TmxWriter& TmxWriter::property(const Property& p) {
    _properties.push_back(p);
    return *this;
}

// The name is derived from the first gid, so a set starting at 1 is called "set1". An empty image
// leaves out the image element.
TmxWriter& TmxWriter::tileset(int firstGid, int tileWidth, int tileHeight, const std::string& image, int spacing,
                              int margin) {
    _body += "<tileset firstgid=\"" + std::to_string(firstGid) + "\" name=\"set" + std::to_string(firstGid) +
             "\" tilewidth=\"" + std::to_string(tileWidth) + "\" tileheight=\"" + std::to_string(tileHeight) +
             "\" spacing=\"" + std::to_string(spacing) + "\" margin=\"" + std::to_string(margin) + "\">";
    if (!image.empty()) _body += "<image source=\"" + image + "\"/>";
    _body += "</tileset>";
    return *this;
}

std::string TmxWriter::csv(const std::vector<uint32_t>& gids) {
    std::string out;
    // The comma goes before each gid except the first, so 1, 2, 3 gives "1,2,3" with nothing
    // trailing, and an empty list gives an empty string.
    for (size_t i = 0; i < gids.size(); ++i) out += (i ? "," : "") + std::to_string(gids[i]);
    return out;
}

std::string TmxWriter::base64(const std::vector<uint32_t>& gids, Encoding compression) {
    std::vector<unsigned char> bytes;
    // TMX stores each gid as four bytes, lowest first, whatever the byte order of the host: 258
    // becomes 2, 1, 0, 0.
    for (uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(gid >> shift));
    if (compression == Encoding::Zlib || compression == Encoding::Gzip)
        bytes = deflated(bytes, compression == Encoding::Gzip);
    return eng::Base64::encode(bytes.data(), bytes.size());
}

// The size written is always the map's own, so gids is expected to hold width times height
// entries.
TmxWriter& TmxWriter::layer(const std::string& name, const std::vector<uint32_t>& gids, Encoding encoding) {
    _body += "<layer name=\"" + name + "\" width=\"" + std::to_string(_width) + "\" height=\"" +
             std::to_string(_height) + "\">";
    // The compression attribute has to match what base64 does for the same encoding, because a
    // reader picks its decompressor from it.
    switch (encoding) {
        case Encoding::Csv: _body += "<data encoding=\"csv\">\n" + csv(gids) + "\n</data>"; break;
        case Encoding::Base64: _body += "<data encoding=\"base64\">" + base64(gids, encoding) + "</data>"; break;
        case Encoding::Zlib:
            _body += "<data encoding=\"base64\" compression=\"zlib\">" + base64(gids, encoding) + "</data>";
            break;
        case Encoding::Gzip:
            _body += "<data encoding=\"base64\" compression=\"gzip\">" + base64(gids, encoding) + "</data>";
            break;
    }
    _body += "</layer>";
    return *this;
}

// Coordinates are floats, and std::to_string writes them with six decimals, so 1.5 appears as
// 1.500000.
TmxWriter& TmxWriter::objectGroup(const std::string& name, const std::vector<Object>& objects) {
    _body += "<objectgroup name=\"" + name + "\">";
    for (const Object& o : objects) {
        _body += "<object id=\"" + std::to_string(o.id) + "\" name=\"" + o.name + "\" type=\"" + o.type +
                 "\" x=\"" + std::to_string(o.x) + "\" y=\"" + std::to_string(o.y) + "\" width=\"" +
                 std::to_string(o.width) + "\" height=\"" + std::to_string(o.height) + "\">" +
                 propertiesXml(o.properties) + "</object>";
    }
    _body += "</objectgroup>";
    return *this;
}

TmxWriter& TmxWriter::raw(const std::string& xml) {
    _body += xml;
    return *this;
}

// Changes nothing in the writer, so it can be called repeatedly, with more content added in
// between.
std::string TmxWriter::write() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.2\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"" +
           std::to_string(_width) + "\" height=\"" + std::to_string(_height) + "\" tilewidth=\"" +
           std::to_string(_tileWidth) + "\" tileheight=\"" + std::to_string(_tileHeight) + "\">" +
           propertiesXml(_properties) +
           _body + "</map>\n";
}

}  // namespace m3test
