#pragma once

// Which code does a cipher's work: the processor's instructions for it where it has them (x86's
// AES and SHA extensions), or the portable code, which runs everywhere. Both give the same bytes;
// the tests run both, and the game always asks for the best.
enum class CipherUnit { Best, Portable };
