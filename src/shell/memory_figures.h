#pragma once
// The memory figures of the diagnostic log. The game frees objects as soon as
// the last reference goes, so "collecting garbage" here means handing the
// allocator's free pages back to the system; both figures are measured, never
// made up, so a leak shows in the log.

// Bytes the program currently holds from the allocator.
long long allocatedBytes();

// Returns free heap to the system and reports how many bytes that released.
long long collectGarbage();
