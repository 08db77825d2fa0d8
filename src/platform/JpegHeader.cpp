#include "platform/JpegHeader.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// The decoder reports a fatal error by calling error_exit, which must not return; it jumps back here.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so the decoder's pointer to it is a pointer to the whole trap
    std::jmp_buf escape;
    bool warned = false;
};

ErrorTrap& TrapOf(j_common_ptr info) { return *reinterpret_cast<ErrorTrap*>(info->err); }

[[noreturn]] void Escape(j_common_ptr info) { std::longjmp(TrapOf(info).escape, 1); }

// Level -1 is a warning (bytes skipped, data cut short and patched over); other levels are traces.
void NoteMessage(j_common_ptr info, int level) {
    if (level < 0) TrapOf(info).warned = true;
}

}  // namespace

JpegHeader JpegHeader::Read(const uint8_t* bytes, size_t size) {
    jpeg_decompress_struct info{};
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = Escape;
    trap.manager.emit_message = NoteMessage;
    JpegHeader header;
    // Nothing with a destructor lives between here and the jump back.
    if (setjmp(trap.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && !trap.warned) {
            header = {info.image_width, info.image_height};
        }
    }
    jpeg_destroy_decompress(&info);
    return header;
}
