// Sixteen bytes of code linked in front of the library, so that every
// function after them lies 16 bytes further on than without them.
asm(".text\n.p2align 4\n.skip 16, 0x90\n");
