#pragma once
// A very small JSON writer for the state dump: objects, arrays, integers,
// reals, strings and null, with the commas put in for the caller.
#include <cstdio>
#include <string>
#include <vector>

class JsonWriter {
public:
    void beginObject(const char* key = nullptr) { open(key, '{'); }
    void endObject() { close('}'); }
    void beginArray(const char* key = nullptr) { open(key, '['); }
    void endArray() { close(']'); }

    void field(const char* key, long long value) {
        writeKey(key);
        out_ += std::to_string(value);
    }
    void field(const char* key, int value) { field(key, static_cast<long long>(value)); }
    void field(const char* key, double value) {
        writeKey(key);
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", value);
        out_ += text;
    }
    void field(const char* key, const std::string& value) {
        writeKey(key);
        writeString(value);
    }
    void nullField(const char* key) {
        writeKey(key);
        out_ += "null";
    }
    // An array element.
    void value(long long value) { field(nullptr, value); }

    const std::string& text() const { return out_; }

private:
    void writeKey(const char* key) {
        if (!firstInScope_.empty()) {
            if (!firstInScope_.back()) out_ += ',';
            firstInScope_.back() = false;
        }
        if (key != nullptr) {
            writeString(key);
            out_ += ':';
        }
    }
    void open(const char* key, char bracket) {
        writeKey(key);
        out_ += bracket;
        firstInScope_.push_back(true);
    }
    void close(char bracket) {
        out_ += bracket;
        firstInScope_.pop_back();
    }
    // Game texts are Latin-1, one byte per character; JSON wants Unicode, so
    // every byte outside plain ASCII becomes its \u00XX escape.
    void writeString(const std::string& text) {
        out_ += '"';
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20 || c >= 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out_ += escape;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }

    std::string out_;
    std::vector<bool> firstInScope_;
};
